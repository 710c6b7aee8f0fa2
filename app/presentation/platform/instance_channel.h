// One running program per data folder. The program that holds the store listens on a local
// socket named after the folder, in a folder that only the user can enter; a later start over
// the same folder hands it its arguments and ends, and the running program raises its window.
// Both ends check that the other runs as the same user: a start never hands its command line
// to someone else's program, and the program takes none from someone else.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>

class QLocalServer;
class QLocalSocket;

namespace emberloom {

class InstanceChannel final : public QObject {
  Q_OBJECT

 public:
  explicit InstanceChannel(QObject* parent = nullptr);
  ~InstanceChannel() override;

  // The socket's full path for a data folder: "<private folder>/emberloom-<digest>.socket",
  // the digest taken over the folder's absolute path, so two data folders are two programs.
  // Empty when the user has no private folder for it (see privateSocketFolder): then no start
  // hands over and no program listens.
  static QString nameFor(const std::filesystem::path& dataFolder);

  // Hands `arguments` to the program listening on `name`; true once it confirmed them. False
  // at once for an empty name, and without sending anything when the listener runs as another
  // user. Waits at most `connectMs` to reach it and `answerMs` for its answer (it answers from
  // its event loop, which may still be busy starting).
  static bool handOver(const QString& name, const QStringList& arguments, int connectMs, int answerMs);

  // Listens on `name`, replacing a socket file left by a program that ended without closing
  // it. Call it only while holding the store: that is what makes this program the one.
  bool listen(const QString& name);

  // The most bytes one start may send; a longer message is dropped with its connection.
  static constexpr qsizetype kMaxMessageBytes = 64 * 1024;

 signals:
  // A later start handed over its arguments.
  void activated(const QStringList& arguments);

 private:
  void accept();
  void read(QLocalSocket* socket);

  QLocalServer* server_ = nullptr;
};

// True when the process at the other end of the connected local socket runs as this user.
bool peerIsThisUser(qintptr socketDescriptor);

// The folder for the program's socket, one that only this user can enter: the runtime folder
// ($XDG_RUNTIME_DIR) when it is sound (this user's, mode 0700), else "Emberloom/instance" made
// for this user alone (0700) under the cache folder ($XDG_CACHE_HOME, ~/.cache), or under the
// data folder ($XDG_DATA_HOME, ~/.local/share) when that cannot be had. Empty when none can:
// never a folder that others share, such as /tmp.
QString privateSocketFolder();

// Raises and activates the program's windows (un-minimised), as for a second start.
void raiseWindows();

}  // namespace emberloom
