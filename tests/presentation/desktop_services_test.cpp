// The desktop's own services as the program installs them.
#include <gtest/gtest.h>

#include "platform/desktop_services.h"

namespace emberloom {
namespace {

// Only links for the browser and the mail program are ever handed to the desktop: a link
// that would open a file or run something is refused before it gets there.
TEST(DesktopServices, TheUrlOpenerRefusesAnythingButWebAndMailLinks) {
  DesktopServices desktop = DesktopServices::forThisDesktop();
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "smb://host/share",
                           "/home/user/.bashrc", "data:text/html,<b>x</b>", ""}) {
    EXPECT_FALSE(desktop.urlOpener->open(QUrl(QString::fromUtf8(link)))) << link;
  }
}

TEST(DesktopServices, TheClipboardKeepsWhatWasCopied) {
  DesktopServices desktop = DesktopServices::forThisDesktop();
  desktop.clipboard->setText(QStringLiteral("2 cups panko · ½ tsp salt"));
  EXPECT_EQ(desktop.clipboard->text(), QStringLiteral("2 cups panko · ½ tsp salt"));
}

}  // namespace
}  // namespace emberloom
