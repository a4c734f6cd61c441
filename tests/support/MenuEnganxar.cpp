#include "tests/support/MenuEnganxar.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace vorlu::test {

namespace {

// The menu opened by a right click on the widget, its Paste chosen.
void triarEnganxar(QWidget* box, QWidget* clicat, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    box->window()->show();
    bool triat = false;
    // Picks the menu's Paste once the menu is up.
    QTimer::singleShot(0, [&triat] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QAction* enganxar = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                enganxar = a;
        ASSERT_NE(enganxar, nullptr);
        enganxar->trigger();
        menu->close();
        triat = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), clicat->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(clicat, &event);
    for (int i = 0; i < 100 && !triat; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(triat) << "no context menu on " << box->objectName().toStdString();
}

} // namespace

void enganxarDelMenu(QLineEdit* box, const QString& text)
{
    triarEnganxar(box, box, text);
}

void enganxarDelMenu(QPlainTextEdit* box, const QString& text)
{
    // A click's menu comes from the box's viewport.
    triarEnganxar(box, box->viewport(), text);
}

} // namespace vorlu::test
