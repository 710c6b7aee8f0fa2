#include "shell/accessible_items.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace emberloom {

namespace {

// The window's popup layer: the item all popups and their dimmers are placed in.
QQuickItem* popupLayer(const QQuickWindow* window) {
  if (window == nullptr || window->contentItem() == nullptr) return nullptr;
  for (QQuickItem* child : window->contentItem()->childItems()) {
    if (child->inherits("QQuickOverlay")) return child;
  }
  return nullptr;
}

// Tells the reader that an item's declared tick changed.
class TickWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit TickWatcher(QQuickItem* item) : QObject(item), item_(item) {}
 public slots:
  void changed() {
    QAccessible::State state;
    state.checked = true;
    QAccessibleStateChangeEvent event(item_, state);
    QAccessible::updateAccessibility(&event);
  }
 private:
  QQuickItem* item_;
};

class ProgramItem final : public QAccessibleQuickItem {
 public:
  explicit ProgramItem(QQuickItem* item) : QAccessibleQuickItem(item) {
    // The reader hears a control turn available or not, as it hears a tick.
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent event(item, changed);
      QAccessible::updateAccessibility(&event);
    });
    // And a declared tick change, as a control's own.
    const int notify = item->metaObject()->indexOfSignal("readerCheckedChanged()");
    if (notify >= 0 && item->findChild<TickWatcher*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
      auto* watcher = new TickWatcher(item);
      QObject::connect(item, item->metaObject()->method(notify), watcher,
                       watcher->metaObject()->method(watcher->metaObject()->indexOfSlot("changed()")));
    }
  }

  QAccessible::Role role() const override {
    const QVariant declared = item()->property("readerRole");
    if (declared.isValid() && declared.toInt() > 0) return static_cast<QAccessible::Role>(declared.toInt());
    return QAccessibleQuickItem::role();
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleQuickItem::state();
    if (!item()->isEnabled()) state.disabled = true;
    const QVariant checked = item()->property("readerChecked");
    if (checked.isValid()) {
      state.checkable = true;
      state.checked = checked.toBool();
    }
    // Announcements and alerts stay heard whatever covers them.
    const QAccessible::Role r = role();
    if (r != QAccessible::AlertMessage && r != QAccessible::Notification && coveredByModalPopup(item())) {
      state.invisible = true;
      state.offscreen = true;
    }
    return state;
  }
};

QAccessibleInterface* programItemFactory(const QString& className, QObject* object) {
  // Asked for each class from the most derived up; Qt Quick's own reading starts at QQuickItem.
  if (className != QLatin1String("QQuickItem")) return nullptr;
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible) return nullptr;
  return new ProgramItem(item);
}

}  // namespace

bool coveredByModalPopup(const QQuickItem* item) {
  if (item == nullptr) return false;
  const QQuickItem* layer = popupLayer(item->window());
  if (layer == nullptr) return false;
  for (const QQuickItem* i = item; i != nullptr; i = i->parentItem()) {
    if (i == layer) return false;  // in a popup
  }
  for (const QQuickItem* child : layer->childItems()) {
    if (!child->inherits("QQuickPopupItem") || !child->isVisible()) continue;
    // The popup item's owner is the popup, which knows whether it is modal.
    const QObject* popup = child->parent();
    if (popup != nullptr && popup->property("modal").toBool()) return true;
  }
  return false;
}

void installAccessibleItems() {
  static const bool installed = [] {
    // Factories installed later are asked first: this one comes before Qt Quick's.
    QAccessible::installFactory(&programItemFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace emberloom

#include "accessible_items.moc"
