#include "platform/instance_channel.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

namespace emberloom {

namespace {

// A message is the arguments as UTF-8 joined by NUL, after its length as 4 bytes, big-endian.
QByteArray encode(const QStringList& arguments) {
  const QByteArray body = arguments.join(QChar(u'\0')).toUtf8();
  QByteArray message(4, '\0');
  qToBigEndian(static_cast<quint32>(body.size()), message.data());
  return message + body;
}

constexpr char kConfirmed = '1';
constexpr int kReadTimeoutMs = 5000;

}  // namespace

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent) {}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::nameFor(const std::filesystem::path& dataFolder) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder, ec), ec);
  if (folder.empty()) folder = dataFolder;
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(folder.string()), QCryptographicHash::Sha256).toHex().left(24);
  const QString socketFolder = privateSocketFolder();
  if (socketFolder.isEmpty()) return {};
  return socketFolder + QStringLiteral("/emberloom-") + QString::fromLatin1(digest) + QStringLiteral(".socket");
}

bool InstanceChannel::handOver(const QString& name, const QStringList& arguments, int connectMs, int answerMs) {
  if (name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(connectMs)) return false;
  // The command line goes to this user's own program only: whoever else listens under the
  // name gets nothing, and this start runs as if no program were running.
  if (!peerIsThisUser(socket.socketDescriptor())) return false;
  socket.write(encode(arguments));
  if (!socket.waitForBytesWritten(connectMs)) return false;
  while (socket.bytesAvailable() < 1) {
    if (!socket.waitForReadyRead(answerMs)) return false;
  }
  char answer = 0;
  return socket.getChar(&answer) && answer == kConfirmed;
}

bool InstanceChannel::listen(const QString& name) {
  if (name.isEmpty()) return false;
  // The caller holds the store, so no other program of this folder is listening: a socket
  // file already there is a crashed program's.
  QLocalServer::removeServer(name);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
  return server_->listen(name);
}

void InstanceChannel::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      continue;
    }
    // A start that never finishes its message is dropped.
    QTimer::singleShot(kReadTimeoutMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    if (socket->bytesAvailable() > 0) read(socket);
  }
}

void InstanceChannel::read(QLocalSocket* socket) {
  if (socket->bytesAvailable() < 4) return;
  char prefix[4];
  socket->peek(prefix, 4);
  const quint32 length = qFromBigEndian<quint32>(prefix);
  if (length > static_cast<quint32>(kMaxMessageBytes)) {
    socket->abort();
    return;
  }
  if (socket->bytesAvailable() < 4 + static_cast<qint64>(length)) return;
  socket->skip(4);
  const QString body = QString::fromUtf8(socket->read(length));
  const QStringList arguments = body.isEmpty() ? QStringList() : body.split(QChar(u'\0'));
  socket->putChar(kConfirmed);
  socket->flush();
  socket->disconnectFromServer();
  emit activated(arguments);
}

void raiseWindows() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (!window->isVisible() || window->transientParent() != nullptr) continue;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
  }
}

}  // namespace emberloom
