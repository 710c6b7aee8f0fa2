// The pages above the shell as a list model: a page that opens adds one row and a page that
// closes removes one, so the pages under it are never made again (a note being typed on a
// recipe page survives cook mode opening above it).
#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace emberloom {

class PageStackModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The page stack belongs to Nav")

 public:
  enum Role { PageRole = Qt::UserRole + 1 };

  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : static_cast<int>(pages_.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != PageRole || index.row() < 0 || index.row() >= pages_.size()) return {};
    return pages_.at(index.row());
  }
  QHash<int, QByteArray> roleNames() const override { return {{PageRole, "page"}}; }

  void push(const QVariantMap& page) {
    beginInsertRows({}, static_cast<int>(pages_.size()), static_cast<int>(pages_.size()));
    pages_.append(page);
    endInsertRows();
  }
  void pop() {
    if (pages_.isEmpty()) return;
    beginRemoveRows({}, static_cast<int>(pages_.size()) - 1, static_cast<int>(pages_.size()) - 1);
    pages_.removeLast();
    endRemoveRows();
  }
  void clear() {
    if (pages_.isEmpty()) return;
    beginRemoveRows({}, 0, static_cast<int>(pages_.size()) - 1);
    pages_.clear();
    endRemoveRows();
  }

 private:
  QList<QVariantMap> pages_;
};

}  // namespace emberloom
