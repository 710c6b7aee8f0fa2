// Card pictures kept decoded between starts, in the user's cache folder
// ($XDG_CACHE_HOME/Emberloom/thumbnails): each picture at the size a card showed it, stored
// as its raw pixels behind a small header, so the next start reads it without decoding and
// the first screen's cards show their pictures in the window's first frame. A kept picture
// counts only while its source file has the size and modification time it was made from.
//
// No folder is set by default (the tests run without one); the program sets it at start.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace emberloom::thumbnails {

// The user's cache folder for them: $XDG_CACHE_HOME/Emberloom/thumbnails when that is
// absolute, else $HOME/.cache/Emberloom/thumbnails; empty when neither gives an absolute folder.
QString userFolder();
// Where pictures are kept from now on; empty keeps none. Callable from any thread.
void setFolder(const QString& folder);

// The kept picture of `file` at `size`, or a null image when there is none that is still
// good (or no folder is set).
QImage load(const QString& file, QSize size);
// Whether load would find one (reads only the header).
bool has(const QString& file, QSize size);
// Keeps `image`, the picture of `file` at its own size. Written to a temporary file that
// replaces the old one whole, so a reader never sees half a picture; a failure keeps nothing.
void save(const QString& file, const QImage& image);

}  // namespace emberloom::thumbnails
