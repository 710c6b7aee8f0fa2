// recipe_art: draws assets/images/<slug>.webp for every recipe from its description, and the
// two branding pictures. See README.md beside this file.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art_kit.h"
#include "branding.h"
#include "scene.h"

namespace {

using nlohmann::json;

// The limit is 61440 bytes: writeWebp lowers the quality until a picture fits it, and
// drawRecipePictures counts a larger file as a failure.
constexpr qint64 kMaxPictureBytes = 60 * 1024;

struct Recipe {
  QString slug;
  QString category;
  QString name;
};

// An empty string or list means the option was not given. Pictures and branding are both on unless
// a flag turns one off.
struct Options {
  QString descriptions;
  QString recipes;
  QString out;
  QStringList only;        // slugs or categories
  QString sheet;           // contact sheet of cards
  QString headerSheet;     // contact sheet of full-width headers
  QString fullSheet;       // contact sheet of whole pictures
  bool pictures = true;
  bool branding = true;
};

void usage() {
  std::fprintf(stderr,
               "usage: recipe_art --descriptions FILE --recipes FILE-OR-FOLDER --out ASSETS\n"
               "                  [--only SLUG-OR-CATEGORY,...] [--sheet PNG] [--header-sheet PNG] [--full-sheet PNG]\n"
               "                  [--no-branding] [--branding-only]\n");
}

// Gives nullopt both for a file that cannot be opened and for malformed JSON, so callers can only
// report that reading failed.
std::optional<json> readJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // The last argument turns parse exceptions off; a syntax error then comes back as a discarded
  // value, which the next line tests.
  json doc = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

// Numbers are turned into their JSON text, so a category id of 3 and a recipe category of "3" meet
// under the same key. A missing key or another type gives an empty string.
QString str(const json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end()) return {};
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  if (it->is_number()) return QString::fromStdString(it->dump());
  return {};
}

// Reads recipes from one file (an array of recipes, or an object with "recipes" and
// "categories") or from every .json file in a folder. Category colours found on the way are
// added to colours.
bool readRecipes(const QString& path, std::vector<Recipe>& recipes, std::map<QString, QColor>& colours) {
  QStringList files;
  const QFileInfo info(path);
  if (info.isDir()) {
    // Sorting by name fixes the drawing order and decides which file wins when two give a colour
    // for the same category: the later one. Subfolders are not searched.
    for (const QFileInfo& f : QDir(path).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) files << f.filePath();
  } else {
    files << path;
  }
  // A folder without .json files counts as a failure. An unreadable file also clears ok, but the
  // remaining files are still read.
  bool ok = !files.isEmpty();
  for (const QString& file : files) {
    const auto doc = readJson(file);
    if (!doc) {
      std::fprintf(stderr, "recipe_art: cannot read %s\n", qPrintable(file));
      ok = false;
      continue;
    }
    // Points into doc, so it must not be used after this pass of the loop ends.
    const json* list = nullptr;
    if (doc->is_array()) list = &*doc;
    if (doc->is_object()) {
      if (doc->contains("recipes") && (*doc)["recipes"].is_array()) list = &(*doc)["recipes"];
      if (doc->contains("categories") && (*doc)["categories"].is_array()) {
        for (const json& c : (*doc)["categories"]) {
          if (!c.is_object()) continue;
          // The fallback is an invalid colour, so an entry without a usable one leaves the colour
          // already in the map alone.
          const QColor colour = art::parseColor(str(c, "color"), QColor());
          if (colour.isValid()) colours[str(c, "id")] = colour;
        }
      }
    }
    // A file that holds only categories is accepted; it just adds no recipes.
    if (!list) continue;
    for (const json& r : *list) {
      if (!r.is_object()) continue;
      Recipe recipe{str(r, "slug"), str(r, "category"), str(r, "name")};
      // The slug is both the key into the descriptions and the name of the output file, so an
      // entry without one cannot be drawn.
      if (recipe.slug.isEmpty()) continue;
      recipes.push_back(recipe);
    }
  }
  return ok;
}

// Writes WebP, lowering the quality until the file is small enough.
bool writeWebp(const QImage& image, const QString& path, int& quality, qint64& bytes) {
  QByteArray data;
  // Tries 86, 82, 78 and so on down to 42, and stops at the first result that fits. If even 42 is
  // too large, that last encoding is still written, and the caller sees the excess in bytes.
  for (quality = 86; quality >= 40; quality -= 4) {
    // Each attempt starts from empty bytes, so data holds one encoding and its size can be
    // compared with the limit.
    data.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(quality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
      std::fprintf(stderr, "recipe_art: WebP writing failed: %s\n", qPrintable(writer.errorString()));
      return false;
    }
    if (data.size() <= kMaxPictureBytes) break;
  }
  bytes = data.size();
  // The target is opened only after encoding has succeeded, so an encoder error leaves an existing
  // picture untouched.
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(data) == data.size();
}

// Lays the pictures out row by row, each with a label strip below it. Cells of 180 by 250 in 8
// columns with 20 pictures give 3 rows and a sheet of 8 * 190 + 10 = 1530 by 3 * 278 + 10 = 844
// pixels.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures, int cellW, int cellH, int columns) {
  // Rounds up so that a part-filled last row gets its space. An empty list gives 0 rows, which the
  // image size below raises to 1.
  const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
  const int labelH = 18, gap = 10;
  QImage sheet(columns * (cellW + gap) + gap, std::max(1, rows) * (cellH + labelH + gap) + gap, QImage::Format_RGB32);
  sheet.fill(QColor(236, 236, 236));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  p.setFont(font);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // With 8 columns of 180 by 250, picture 9 lands in column 1 of row 1, at x = 10 + 190 = 200
    // and y = 10 + 278 = 288.
    const int x = gap + static_cast<int>(i % columns) * (cellW + gap);
    const int y = gap + static_cast<int>(i / columns) * (cellH + labelH + gap);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(x, y, cellW, cellH), 12, 12);
    // The rounded clip must be gone before the label is drawn, because the label lies outside the
    // cell and would be cut away.
    p.save();
    p.setClipPath(clip);
    p.drawImage(x, y, art::coverCrop(pictures[i].second, cellW, cellH));
    p.restore();
    p.setPen(Qt::black);
    p.drawText(QRectF(x, y + cellH + 2, cellW, labelH - 2), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(pictures[i].first, Qt::ElideRight, cellW));
  }
  return sheet;
}

// Reads the command line into opt; false when it is not a valid one.
bool parseOptions(const QStringList& args, Options& opt) {
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Moves i on to the value, so the loop does not read it as an option next. An option at the
    // very end gets an empty string, which the final check rejects for the required ones.
    auto value = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
    if (a == "--descriptions") opt.descriptions = value();
    else if (a == "--recipes") opt.recipes = value();
    else if (a == "--out") opt.out = value();
    else if (a == "--only") opt.only = value().split(',', Qt::SkipEmptyParts);
    else if (a == "--sheet") opt.sheet = value();
    else if (a == "--header-sheet") opt.headerSheet = value();
    else if (a == "--full-sheet") opt.fullSheet = value();
    else if (a == "--no-branding") opt.branding = false;
    else if (a == "--branding-only") opt.pictures = false;
    else return false;
  }
  // The recipes path is needed only when pictures are drawn; --branding-only works without it.
  return !(opt.descriptions.isEmpty() || opt.out.isEmpty() || (opt.pictures && opt.recipes.isEmpty()));
}

// Draws and writes the picture of every recipe the options ask for, keeping them in
// `rendered` when a contact sheet is wanted. Gives the number of failures.
int drawRecipePictures(const Options& opt, const json& descriptions, QStringList& warnings,
                       std::vector<std::pair<QString, QImage>>& rendered) {
  // Category colours: those of the catalogue file when it has them, else these.
  std::map<QString, QColor> colours{
      {"breakfast", QColor("#F59E0B")}, {"appetizers", QColor("#EF4444")}, {"poultry", QColor("#D97706")},
      {"beef", QColor("#B91C1C")},      {"seafood", QColor("#0EA5E9")},    {"vegetarian", QColor("#16A34A")},
      {"sides", QColor("#84CC16")},     {"desserts", QColor("#EC4899")}};
  int failures = 0;
  std::vector<Recipe> recipes;
  // A reading problem adds one failure however many files were bad, and the recipes that could be
  // read are still drawn.
  if (!readRecipes(opt.recipes, recipes, colours)) ++failures;
  QDir().mkpath(opt.out + "/images");
  for (const Recipe& r : recipes) {
    // A recipe is kept when either its slug or its category is in the list; the match is exact.
    if (!opt.only.isEmpty() && !opt.only.contains(r.slug) && !opt.only.contains(r.category)) continue;
    const auto it = descriptions.find(r.slug.toStdString());
    if (it == descriptions.end() || !it->is_object()) {
      std::fprintf(stderr, "recipe_art: no description for %s; skipped\n", qPrintable(r.slug));
      ++failures;
      continue;
    }
    // A category without a colour of its own falls back to orange.
    const QColor colour = colours.count(r.category) ? colours[r.category] : QColor(0xE8, 0x72, 0x0C);
    const QImage picture = art::renderRecipe(*it, r.slug, colour, warnings);
    int quality = 0;
    qint64 bytes = 0;
    const QString path = opt.out + "/images/" + r.slug + ".webp";
    if (!writeWebp(picture, path, quality, bytes)) {
      std::fprintf(stderr, "recipe_art: cannot write %s\n", qPrintable(path));
      ++failures;
      continue;
    }
    std::printf("%-60s q%-3d %6.1f KB\n", qPrintable(r.slug), quality, bytes / 1024.0);
    // The oversized file stays on disk, but the failure makes the program end with 1.
    if (bytes > kMaxPictureBytes) {
      std::fprintf(stderr, "recipe_art: %s is still over 60 KB\n", qPrintable(path));
      ++failures;
    }
    // Full-size pictures take 800 * 600 * 4 bytes, about 1.9 MB each, so they are kept only when a
    // sheet will use them.
    if (!opt.sheet.isEmpty() || !opt.headerSheet.isEmpty() || !opt.fullSheet.isEmpty()) {
      rendered.emplace_back(r.slug, picture);
    }
  }
  return failures;
}

// Draws and writes the app icon and the welcome picture. Gives the number of failures.
int drawBranding(const Options& opt, const json& descriptions, QStringList& warnings) {
  int failures = 0;
  QDir().mkpath(opt.out + "/branding");
  const QString iconPath = opt.out + "/branding/app_icon_master_512.png";
  const QString welcomePath = opt.out + "/branding/welcome_page.png";
  // Each save is counted by itself, so a failed icon does not stop the welcome picture.
  if (!art::renderAppIcon(512).save(iconPath, "PNG")) ++failures;
  if (!art::renderWelcome(descriptions, warnings).convertToFormat(QImage::Format_RGB32).save(welcomePath, "PNG")) ++failures;
  std::printf("branding written to %s/branding\n", qPrintable(opt.out));
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QGuiApplication is built, since that is when Qt picks its platform
  // plugin. With offscreen the tool runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Options opt;
  if (!parseOptions(app.arguments(), opt)) {
    usage();
    // Exit codes: 2 for a bad command line, 1 for unusable descriptions or any counted failure, 0
    // otherwise.
    return 2;
  }
  const auto descriptions = readJson(opt.descriptions);
  if (!descriptions || !descriptions->is_object()) {
    std::fprintf(stderr, "recipe_art: %s is not a JSON object of descriptions\n", qPrintable(opt.descriptions));
    return 1;
  }

  int failures = 0;
  QStringList warnings;
  std::vector<std::pair<QString, QImage>> rendered;
  if (opt.pictures) failures += drawRecipePictures(opt, *descriptions, warnings, rendered);
  if (opt.branding) failures += drawBranding(opt, *descriptions, warnings);
  // Warnings collected from both drawing steps are printed but do not change the exit code.
  for (const QString& w : warnings) std::fprintf(stderr, "recipe_art: warning: %s\n", qPrintable(w));
  // The sheets come last because drawRecipePictures fills rendered. The three differ only in cell
  // size and columns, and coverCrop fits the same pictures to each cell shape.
  if (!opt.sheet.isEmpty()) contactSheet(rendered, 180, 250, 8).save(opt.sheet, "PNG");
  if (!opt.headerSheet.isEmpty()) contactSheet(rendered, 700, 140, 2).save(opt.headerSheet, "PNG");
  if (!opt.fullSheet.isEmpty()) contactSheet(rendered, 400, 300, 3).save(opt.fullSheet, "PNG");
  return failures == 0 ? 0 : 1;
}
