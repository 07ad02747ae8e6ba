/*
 * Tests the Link control, which shows its caption in a QLabel sized to fit and keeps its own twip
 * size equal to the label's at 15 twips per pixel. The tests cover the defaults, Click raised by
 * Return, Enter and the left button, and the hover underline. A widget-under-cursor function
 * injected by the test decides whether a periodic check keeps or drops that underline. The last
 * test covers which setters raise designChanged and how the properties pass through a DesignStore.
 */
#include "ClassicPalette.h"
#include "controls/Link.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LinkTest : public ::testing::Test
{
protected:
    void SetUp() override { useClassicPalette(); }
};

TEST_F(LinkTest, NewInstanceReadsLinkInBlueAndFitsItsLabel)
{
    Link link(QStringLiteral("lnkWeb"));
    EXPECT_EQ(link.Caption(), QStringLiteral("Link"));
    EXPECT_EQ(link.label()->text(), QStringLiteral("Link"));
    EXPECT_EQ(link.label()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(link.label()->font().family(), QStringLiteral("Tahoma"));

    // After a caption change the label takes its size hint, even for a long text, and the
    // control's twips follow it.
    link.setCaption(QStringLiteral("https://www.example.com/compressors"));
    EXPECT_EQ(link.label()->size(), link.label()->sizeHint());
    EXPECT_GE(link.label()->width(), QFontMetrics(link.label()->font()).horizontalAdvance(link.Caption()));
    EXPECT_EQ(link.Width(), link.label()->width() * 15.0);
    EXPECT_EQ(link.Height(), link.label()->height() * 15.0);

    // A host's size is replaced by the label's at the next resize.
    link.setWidth(9000);
    EXPECT_EQ(link.Width(), link.label()->width() * 15.0);
}

TEST_F(LinkTest, EnterClicksOtherKeysDoNot)
{
    Link link(QStringLiteral("lnkMail"));
    QSignalSpy clicked(&link, &Link::Click);
    // Space and letter keys raise nothing, while Return and keypad Enter each raise Click once.
    QTest::keyClick(&link, Qt::Key_Space);
    QTest::keyClick(&link, Qt::Key_A);
    EXPECT_EQ(clicked.count(), 0);
    QTest::keyClick(&link, Qt::Key_Return);
    QTest::keyClick(&link, Qt::Key_Enter);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(LinkTest, HoverUnderlinesUntilATickFindsThePointerElsewhere)
{
    QWidget window;
    auto* link = new Link(QStringLiteral("lnkWeb"), &window);
    QWidget* under = link->label();
    // The lambda replaces the real pointer query, so the test moves the pointer simply by changing
    // under.
    link->setWidgetUnderCursor([&] { return under; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(link, &Link::Click);

    // A move event sent straight to the label starts the underline without a real pointer.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link->label(), &move);
    EXPECT_TRUE(link->isUnderlined());
    under = link; // the control's empty surface keeps the underline
    QTest::qWait(80);
    EXPECT_TRUE(link->isUnderlined());
    under = &window;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isUnderlined(); }, 5000));
    // The underline comes and goes without changing the text colour.
    EXPECT_EQ(link->label()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mouseClick(link->label(), Qt::LeftButton);
    // Only the left button raises Click.
    QTest::mouseClick(link->label(), Qt::RightButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(LinkTest, StoreAndNotifyRules)
{
    Link link(QStringLiteral("lnkWeb"));
    QSignalSpy notified(&link, &Link::designChanged);
    // Caption and Tag changes raise no designChanged; BackColor raises it once, passing its
    // property name.
    link.setCaption(QStringLiteral("mail"));
    link.setTag(QStringLiteral("mailto:sales@example.com"));
    EXPECT_EQ(notified.count(), 0);
    link.setBackColor(0xFFFFFF);
    ASSERT_EQ(notified.count(), 1);
    EXPECT_EQ(notified.at(0).at(0).toString(), QStringLiteral("BackColor"));

    DesignStore store;
    link.writeDesign(store);
    EXPECT_EQ(store.names(), (QStringList{"Caption", "Tag", "BackColor"}));
    Link loaded(QStringLiteral("other"));
    loaded.readDesign(store);
    EXPECT_EQ(loaded.Caption(), QStringLiteral("mail"));
    EXPECT_EQ(loaded.Tag(), QStringLiteral("mailto:sales@example.com"));
    EXPECT_EQ(loaded.BackColor(), 0xFFFFFFu);

    // Reading an empty store clears Caption and Tag but keeps the default back colour.
    Link empty(QStringLiteral("other"));
    empty.readDesign(DesignStore());
    EXPECT_EQ(empty.Caption(), QString());
    EXPECT_EQ(empty.Tag(), QString());
    EXPECT_EQ(empty.BackColor(), 0x8000000Fu);
}

} // namespace
