// The bridge tests run inside a QGuiApplication on the offscreen platform, because the
// bridge objects and models live on the interface thread and read Qt's palette and clipboard.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
