// A stand-in application module with the scene entries of the real one: a window whose one
// item keeps the text of the keys it receives. A data folder named "fail" makes it fail.
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstring>

namespace {

const char kScene[] = R"(
import QtQuick
Window {
    visible: false
    color: "#d35400"
    Item {
        objectName: "keys"
        property string typed: ""
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => typed += event.text
    }
}
)";

}  // namespace

extern "C" __attribute__((visibility("default"))) void* emberloom_scene_create(int, char**, const char* dataDir) {
  if (std::strcmp(dataDir, "fail") == 0) return nullptr;
  auto* engine = new QQmlApplicationEngine;
  engine->loadData(kScene);
  return engine;
}

extern "C" __attribute__((visibility("default"))) void* emberloom_scene_window(void* scene) {
  auto* engine = static_cast<QQmlApplicationEngine*>(scene);
  return engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().first());
}

extern "C" __attribute__((visibility("default"))) void emberloom_scene_destroy(void* scene) {
  delete static_cast<QQmlApplicationEngine*>(scene);
}
