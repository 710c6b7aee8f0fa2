#include "recipe/recipe_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextListFormat>

#include <cmath>

#include "common/qt_text.h"

namespace emberloom {

namespace {

// Pictographs and the characters that only shape them. The degree sign, the middle dot,
// dashes, bullets and the vulgar fractions lie outside these blocks and stay.
bool isEmojiPart(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF)    // pictographs, emoticons, transport, flags…
         || (c >= 0x2600 && c <= 0x27BF)   // miscellaneous symbols and dingbats
         || (c >= 0x2B00 && c <= 0x2BFF)   // arrows and stars used as emoji
         || (c >= 0x2300 && c <= 0x23FF && c != 0x2300)  // ⌚ ⏱ ⏰ and their kin
         || c == 0xFE0F || c == 0xFE0E || c == 0x200D || c == 0x20E3  // presentation and joiners
         || (c >= 0xE0020 && c <= 0xE007F);  // tag characters of flag sequences
}

// The document's font: one that has the fractions, °, ·, — and •, wherever it is installed.
QFont documentFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// Lays the recipe out as a text document; lengths are given in points and turned into the
// layout's own units by `unit`.
class RecipeDocument {
 public:
  RecipeDocument(QPaintDevice& device, double unitsPerPoint) : unit_(unitsPerPoint) {
    document_.documentLayout()->setPaintDevice(&device);
    document_.setDocumentMargin(0);
    QFont font = documentFont();
    font.setPointSizeF(11);
    document_.setDefaultFont(font);
    cursor_ = QTextCursor(&document_);
  }

  QTextDocument& document() { return document_; }

  // A paragraph of text; `spaceAbove`/`spaceBelow` in points.
  void paragraph(const QString& text, const QTextCharFormat& chars, double spaceAbove, double spaceBelow) {
    QTextBlockFormat block;
    block.setTopMargin(spaceAbove * unit_);
    block.setBottomMargin(spaceBelow * unit_);
    next(block, chars);
    cursor_.insertText(text, chars);
  }

  // The standard bulleted paragraph: a small filled disc, the text beside it.
  void bullet(const QString& text) {
    QTextBlockFormat block;
    block.setBottomMargin(3 * unit_);
    next(block, plain());
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    list.setIndent(1);
    document_.setIndentWidth(14 * unit_);
    cursor_.createList(list);
    cursor_.insertText(text, plain());
  }

  // Vertical space of its own, in points (an empty line that tall).
  void space(double points) {
    QTextBlockFormat block;
    block.setLineHeight(points * unit_, QTextBlockFormat::FixedHeight);
    QTextCharFormat tiny = plain();
    QFont font = tiny.font();
    font.setPointSizeF(1);
    tiny.setFont(font);
    next(block, tiny);
  }

  QTextCharFormat plain() const { return format(11, false, Qt::black, 0); }

  QTextCharFormat format(double points, bool bold, const QColor& colour, double letterSpacingPoints) const {
    QTextCharFormat chars;
    QFont font = documentFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    if (letterSpacingPoints > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacingPoints * unit_);
    chars.setFont(font);
    chars.setForeground(colour);
    return chars;
  }

 private:
  void next(const QTextBlockFormat& block, const QTextCharFormat& chars) {
    if (first_) {
      cursor_.setBlockFormat(block);
      cursor_.setBlockCharFormat(chars);
      first_ = false;
    } else {
      cursor_.insertBlock(block, chars);
    }
  }

  QTextDocument document_;
  QTextCursor cursor_;
  double unit_;
  bool first_ = true;
};

QString joinedInfo(const Recipe& recipe, int servings) {
  const QString dot = QStringLiteral("  ·  ");
  QString line = withoutEmoji(qs(recipe.timeLabel)) + dot + withoutEmoji(qs(recipe.cookingMethod)) + dot +
                 withoutEmoji(qs(recipe.difficulty));
  if (recipe.calories >= 1) line += dot + QString::number(recipe.calories) + QStringLiteral(" cal");
  line += dot + QStringLiteral("serves ") + QString::number(servings);
  return line;
}

}  // namespace

QString withoutEmoji(const QString& text) {
  const QList<uint> points = text.toUcs4();
  QList<uint> kept;
  kept.reserve(points.size());
  bool dropped = false;
  for (const uint c : points) {
    if (isEmojiPart(static_cast<char32_t>(c))) {
      dropped = true;
      continue;
    }
    // A blank right after a removed emoji goes with it when a blank (or the start) came before.
    if (dropped && c == ' ' && (kept.isEmpty() || kept.back() == ' ')) {
      dropped = false;
      continue;
    }
    dropped = false;
    kept.push_back(c);
  }
  if (dropped && !kept.isEmpty() && kept.back() == ' ') kept.pop_back();
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()).trimmed();
}

QByteArray recipePdf(const Recipe& recipe, const std::vector<std::string>& ingredientLines, int servings,
                     const std::string& copyrightLine) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};

  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("Emberloom"));
  writer.setTitle(withoutEmoji(qs(recipe.name)));
  const QPageSize a4(QSizeF(RecipePdfPage::width, RecipePdfPage::height), QPageSize::Point, QStringLiteral("A4"),
                     QPageSize::ExactMatch);
  const QMarginsF margins(RecipePdfPage::margin, RecipePdfPage::margin, RecipePdfPage::margin, RecipePdfPage::margin);
  if (!writer.setPageLayout(QPageLayout(a4, QPageLayout::Portrait, margins, QPageLayout::Point))) return {};

  // The text layout takes lengths (margins, indents, line heights, letter spacing) in pixels of
  // a 96-dpi screen and scales them to the device itself.
  const double unit = 96.0 / 72.0;  // layout pixels per point
  RecipeDocument doc(writer, unit);
  const QColor grey = QColor::fromRgbF(0.4, 0.4, 0.4);
  const auto heading = [&](const QString& title) {
    doc.paragraph(title.toUpper(), doc.format(11, true, Qt::black, 1.5), 14, 4);
  };

  doc.paragraph(withoutEmoji(qs(recipe.name)), doc.format(22, true, Qt::black, 0), 0, 0);
  doc.space(4);
  doc.paragraph(joinedInfo(recipe, servings), doc.format(10, false, grey, 0), 0, 0);
  if (!recipe.description.empty()) doc.paragraph(withoutEmoji(qs(recipe.description)), doc.plain(), 8, 0);

  heading(QStringLiteral("Ingredients"));
  for (const std::string& line : ingredientLines) doc.bullet(withoutEmoji(qs(line)));

  heading(QStringLiteral("Instructions"));
  int number = 0;
  for (const std::string& step : recipe.steps) {
    doc.paragraph(QString::number(++number) + QStringLiteral(".  ") + withoutEmoji(qs(step)), doc.plain(), 0, 4);
  }
  if (!recipe.chefTips.empty()) {
    heading(QStringLiteral("Chef tips"));
    for (const std::string& tip : recipe.chefTips) doc.bullet(withoutEmoji(qs(tip)));
  }
  if (!recipe.storage.empty()) {
    heading(QStringLiteral("Storage & reheating"));
    doc.paragraph(QStringLiteral("Storage: ") + withoutEmoji(qs(recipe.storage)), doc.plain(), 0, 0);
    if (!recipe.freezing.empty()) {
      doc.paragraph(QStringLiteral("Freezing: ") + withoutEmoji(qs(recipe.freezing)), doc.plain(), 0, 0);
    }
    if (!recipe.reheating.empty()) {
      doc.paragraph(QStringLiteral("Reheating: ") + withoutEmoji(qs(recipe.reheating)), doc.plain(), 0, 0);
    }
  }
  doc.paragraph(QStringLiteral("— Emberloom · ") + qs(copyrightLine), doc.format(9, false, grey, 0), 18, 0);

  // Pages: the document flows into page-sized slices of the area inside the margins; its
  // layout moves a line that would cross a slice's edge to the next one.
  const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
  QTextDocument& text = doc.document();
  text.setPageSize(area.size());
  const int pages = text.pageCount();
  QPainter painter;
  if (!painter.begin(&writer)) return {};
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !writer.newPage()) return {};
    painter.save();
    // The painter's origin is already the corner inside the margins.
    const QRectF slice(0, page * area.height(), area.width(), area.height());
    painter.translate(0, -slice.top());
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout leaves out the lines outside this clip. A line that the flow moved to the
    // next page starts exactly at this page's bottom edge, and the line before it may end
    // exactly there: half a pixel in from both edges, each line is drawn on its own page
    // only (drawn on both, it would be hidden by the painter's clip but still be text of
    // both pages to anyone who copies or searches the document).
    context.clip = slice.adjusted(0, 0.5, 0, -0.5);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(slice);
    text.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  if (!painter.end()) return {};
  buffer.close();
  return bytes;
}

}  // namespace emberloom
