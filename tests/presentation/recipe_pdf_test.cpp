// The printed recipe, read back the way a reader of the file sees it: poppler's pdfinfo for
// the page size and count, pdftotext for the words and their order.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/asset_reader.h"
#include "data/catalog_repository.h"
#include "domain/models/catalog.h"
#include "recipe/recipe_pdf.h"

namespace emberloom {
namespace {

const std::string kCopyright = "© 2024–2026 Emberloom Kitchen";
const QString kClosing = QStringLiteral("— Emberloom · © 2024–2026 Emberloom Kitchen");

// Runs a poppler tool over the document and gives what it printed.
class PdfReader {
 public:
  explicit PdfReader(const QByteArray& pdf) {
    path_ = dir_.filePath(QStringLiteral("recipe.pdf"));
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly)) file.write(pdf);
  }
  static bool available() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
  }
  QString info() const { return run(QStringLiteral("pdfinfo"), {path_}); }
  // The text of one page (from 1), or of all pages when `page` is 0.
  QString text(int page = 0) const {
    QStringList arguments;
    if (page > 0) arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path_ << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
  }
  int pages() const {
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
  }
  // The page's lines that hold more than blanks.
  QStringList lines(int page = 0) const {
    QStringList kept;
    for (const QString& line : text(page).split(QLatin1Char('\n'))) {
      const QString t = line.trimmed().remove(QChar(0x0C));
      if (!t.isEmpty()) kept << t;
    }
    return kept;
  }

 private:
  static QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  QTemporaryDir dir_;
  QString path_;
};

// The recipe of the shipped catalogue with the most steps and ingredients.
Recipe longestShippedRecipe() {
  const CatalogRepository repository(std::make_shared<FileAssetReader>(EMBERLOOM_SOURCE_DIR));
  const Catalog catalog = repository.load("en");
  const auto size = [](const Recipe& r) { return r.steps.size() + r.ingredients.size(); };
  return *std::max_element(catalog.recipes().begin(), catalog.recipes().end(),
                           [&](const Recipe& a, const Recipe& b) { return size(a) < size(b); });
}

// The shipped recipe with the most steps and ingredients fits one page at the document's
// sizes; the same recipe with its steps and ingredients four times over shows the flow.
void checkLongDocument(const Recipe& recipe);

Recipe lengthened(Recipe recipe) {
  const auto steps = recipe.steps;
  const auto ingredients = recipe.ingredients;
  for (int i = 0; i < 3; ++i) {
    recipe.steps.insert(recipe.steps.end(), steps.begin(), steps.end());
    recipe.ingredients.insert(recipe.ingredients.end(), ingredients.begin(), ingredients.end());
  }
  return recipe;
}

TEST(RecipePdf, TheLongestShippedRecipeIsAnA4DocumentWithItsHeadingsAndTheClosingLineLast) {
  if (!PdfReader::available()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
  for (const Recipe& recipe : {longestShippedRecipe(), lengthened(longestShippedRecipe())}) {
    SCOPED_TRACE(recipe.steps.size());
    checkLongDocument(recipe);
  }
  const PdfReader reader(recipePdf(lengthened(longestShippedRecipe()), lengthened(longestShippedRecipe()).ingredients,
                                   4, kCopyright));
  EXPECT_GT(reader.pages(), 1) << "the lengthened recipe flows over pages";
}

void checkLongDocument(const Recipe& recipe) {
  ASSERT_FALSE(recipe.chefTips.empty()) << "the longest recipe is expected to have chef tips";
  const QByteArray pdf = recipePdf(recipe, recipe.ingredients, recipe.baseServings, kCopyright);
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  const PdfReader reader(pdf);

  // 210 × 297 mm, portrait (the file states the box in whole points).
  EXPECT_TRUE(reader.info().contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
      << reader.info().toStdString();
  const int pages = reader.pages();
  ASSERT_GE(pages, 1);

  const QStringList all = reader.lines();
  const QString text = all.join(QLatin1Char('\n'));
  // pdftotext may set the letter-spaced headings apart letter by letter; compare without blanks.
  QString packed = text;
  packed.remove(QLatin1Char(' '));
  for (const char* heading : {"INGREDIENTS", "INSTRUCTIONS", "CHEFTIPS"}) {
    EXPECT_TRUE(packed.contains(QLatin1String(heading))) << heading;
  }
  if (!recipe.storage.empty()) {
    EXPECT_TRUE(packed.contains(QStringLiteral("STORAGE&REHEATING")));
  }
  EXPECT_FALSE(text.contains(QStringLiteral("Ingredients"))) << "headings are in capitals only";
  // In order: the title first, the headings in their order, the closing line last.
  EXPECT_EQ(all.first(), QString::fromStdString(recipe.name).left(all.first().size()));
  EXPECT_LT(packed.indexOf(QStringLiteral("INGREDIENTS")), packed.indexOf(QStringLiteral("INSTRUCTIONS")));
  EXPECT_LT(packed.indexOf(QStringLiteral("INSTRUCTIONS")), packed.indexOf(QStringLiteral("CHEFTIPS")));
  EXPECT_EQ(all.last(), kClosing);
  EXPECT_EQ(text.count(kClosing), 1);

  // No running header or footer: the closing line is on the last page only, no page ends
  // with a page number, and no page repeats the title.
  for (int page = 1; page <= pages; ++page) {
    const QStringList lines = reader.lines(page);
    ASSERT_FALSE(lines.isEmpty()) << "page " << page << " is empty";
    EXPECT_FALSE(QRegularExpression(QStringLiteral("^\\d+$")).match(lines.last()).hasMatch()) << "page " << page;
    EXPECT_FALSE(QRegularExpression(QStringLiteral("^\\d+$")).match(lines.first()).hasMatch()) << "page " << page;
    EXPECT_EQ(lines.contains(kClosing), page == pages) << "page " << page;
    if (page > 1) {
      EXPECT_NE(lines.first(), all.first()) << "page " << page << " repeats the title";
    }
  }
  // Every step is there, in order, each beginning a line with its number (indexOf matches
  // whole lines).
  qsizetype from = 0;
  for (std::size_t i = 0; i < recipe.steps.size(); ++i) {
    const auto at = all.indexOf(QRegularExpression(QStringLiteral("%1\\. .*").arg(i + 1)), from);
    EXPECT_GE(at, from) << "step " << i + 1;
    if (at >= 0) from = at + 1;
  }
}

// A small recipe where each case leaves one part out or changes one number.
Recipe smallRecipe() {
  Recipe r;
  r.id = "7";
  r.name = "Crispy Wings 🍗";
  r.timeLabel = "25 min";
  r.cookingMethod = "Air Fried";
  r.difficulty = "Easy";
  r.calories = 320;
  r.baseServings = 4;
  r.description = "Golden wings with a ½ tsp glaze at 200 °C.";
  r.ingredients = {"1 ½ lb wings", "¾ tsp salt"};
  r.steps = {"Heat the fryer.", "Cook the wings."};
  r.chefTips = {"Pat them dry."};
  r.storage = "Fridge, 3 days.";
  r.freezing = "Up to 2 months.";
  r.reheating = "5 min at 180 °C.";
  return r;
}

TEST(RecipePdf, PartsAppearOnlyWhenTheRecipeHasThem) {
  if (!PdfReader::available()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
  struct Case {
    const char* what;
    void (*change)(Recipe&);
    int servings;
    std::vector<QString> present;
    std::vector<QString> absent;
  };
  const std::vector<Case> cases = {
      {"everything", [](Recipe&) {}, 4,
       {QStringLiteral("25 min  ·  Air Fried  ·  Easy  ·  320 cal  ·  serves 4"), QStringLiteral("Golden wings with a ½ tsp glaze at 200 °C."),
        QStringLiteral("1 ½ lb wings"), QStringLiteral("¾ tsp salt"), QStringLiteral("1.  Heat the fryer."),
        QStringLiteral("2.  Cook the wings."), QStringLiteral("Pat them dry."), QStringLiteral("Storage: Fridge, 3 days."),
        QStringLiteral("Freezing: Up to 2 months."), QStringLiteral("Reheating: 5 min at 180 °C."), QStringLiteral("Crispy Wings")},
       {QStringLiteral("🍗")}},
      {"six servings", [](Recipe&) {}, 6, {QStringLiteral("  ·  serves 6")}, {QStringLiteral("serves 4")}},
      {"no calories", [](Recipe& r) { r.calories = 0; }, 4, {QStringLiteral("Easy  ·  serves 4")}, {QStringLiteral(" cal")}},
      {"no description", [](Recipe& r) { r.description.clear(); }, 4, {}, {QStringLiteral("Golden wings")}},
      {"no tips", [](Recipe& r) { r.chefTips.clear(); }, 4, {}, {QStringLiteral("CHEF"), QStringLiteral("Pat them dry.")}},
      {"freezing without storage", [](Recipe& r) { r.storage.clear(); }, 4, {},
       {QStringLiteral("STORAGE"), QStringLiteral("Freezing:"), QStringLiteral("Reheating:")}},
  };
  for (const Case& c : cases) {
    Recipe recipe = smallRecipe();
    c.change(recipe);
    const PdfReader reader(recipePdf(recipe, recipe.ingredients, c.servings, kCopyright));
    // pdftotext sets one blank between words however wide the gap; compare so.
    const QString text = reader.lines().join(QLatin1Char(' ')).simplified();
    EXPECT_EQ(reader.pages(), 1) << c.what;
    for (const QString& s : c.present) {
      EXPECT_TRUE(text.contains(s.simplified())) << c.what << ": " << s.toStdString() << "\n" << text.toStdString();
    }
    for (const QString& s : c.absent) EXPECT_FALSE(text.contains(s.simplified())) << c.what << ": " << s.toStdString();
    EXPECT_EQ(reader.lines().last(), kClosing) << c.what;
  }
}

TEST(RecipePdf, EmojiAreLeftOutAndTheBlanksAroundThemTidied) {
  const struct {
    QString in, out;
  } cases[] = {
      {QStringLiteral("Crispy Wings 🍗"), QStringLiteral("Crispy Wings")},
      {QStringLiteral("🔥 Hot and 🌶️ spicy"), QStringLiteral("Hot and spicy")},
      {QStringLiteral("Chef 👩‍🍳 says"), QStringLiteral("Chef says")},
      {QStringLiteral("⏱ 12 min"), QStringLiteral("12 min")},
      // What the font draws stays, double blanks of the text's own included.
      {QStringLiteral("1 ½ cups · 200 °C — ⅓  ¾"), QStringLiteral("1 ½ cups · 200 °C — ⅓  ¾")},
  };
  for (const auto& c : cases) EXPECT_EQ(withoutEmoji(c.in), c.out) << c.in.toStdString();
}

}  // namespace
}  // namespace emberloom
