// The About box from the window's context menu, the user guide links and the result field's
// colours.
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QUrl>

#include "about_dlg.h"
#include "dialog_fixture.h"
#include "link_button.h"
#include "program_info.h"

namespace tessaro::test {
namespace {

TEST_F(DialogTest, ContextMenuOpensTheAboutBox) {
    QString menuText, title, version, linkText;
    // The menu and the box each run their own loop; these steps run inside them.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        menuText = menu->actions().front()->text();
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            version = box->findChild<QLabel*>("labelVersion")->text();
            auto* link = box->findChild<LinkButton*>("linkHome");
            linkText = link->text();
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, link->height() / 2));
            QTest::keyClick(box, Qt::Key_Escape);  // the About box closes with Escape
        });
        QAction* about = menu->actions().front();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            dialog_->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dialog_.get(), &event);

    EXPECT_EQ(menuText, "&About Tessaro Generator...");
    EXPECT_EQ(title, "About Tessaro Generator");
    EXPECT_EQ(version, "Tessaro Generator, Version 1.0");
    EXPECT_EQ(linkText, UserGuideCaption());
    ASSERT_EQ(shell_.openedUrls.size(), 1u);
    EXPECT_EQ(shell_.openedUrls[0], UserGuideUrl());
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->findChild<CAboutDlg*>(), nullptr);  // gone once closed
}

// The link opens the user guide on this machine (in the build tree, the source tree's README),
// never a web page.
TEST_F(DialogTest, MainWindowLinkOpensTheUserGuide) {
    auto* link = Find<LinkButton>("linkHome");
    EXPECT_EQ(link->text(), "User guide");
    const QUrl guide(UserGuideUrl());
    EXPECT_TRUE(guide.isLocalFile());
    EXPECT_TRUE(QFileInfo(guide.toLocalFile()).isFile()) << guide.toLocalFile().toStdString();
    EXPECT_TRUE(guide.toLocalFile().endsWith("/README.md"));
    Click(link);
    ASSERT_EQ(shell_.openedUrls.size(), 1u);
    EXPECT_EQ(shell_.openedUrls[0], UserGuideUrl());
}

// Rendered, not just configured: dark green (0, 127, 0) characters on white, for the start text,
// the prompt and a password.
TEST_F(DialogTest, ResultFieldPaintsDarkGreenOnWhite) {
    QLineEdit* result = Edit("editResult");
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        const QImage image = result->grab().toImage();
        const QRect inside = image.rect().adjusted(4, 4, -4, -4);
        int white = 0, green = 0, other = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == Qt::white) {
                    ++white;
                } else if (c.red() == 0 && c.blue() == 0 && c.green() <= 127 + 16 &&
                           c.green() >= 120) {
                    ++green;
                } else if (!(c.green() >= c.red() && c.red() == c.blue())) {
                    ++other;  // neither white, nor green, nor a blend of the two
                }
            }
        }
        EXPECT_GT(white, inside.width() * inside.height() / 2);
        EXPECT_GT(green, 10);
        EXPECT_EQ(other, 0);
    };
    Edit("editKeyfile")->setFocus();  // no caret or selection in the field being looked at
    check("start text");
    QTest::keyClicks(Edit("editSiteName"), "x");
    Edit("editKeyfile")->setFocus();
    check("prompt");
    LoadKeyfile();
    Edit("editKeyfile")->setFocus();
    check("password");
}

}  // namespace
}  // namespace tessaro::test
