/*
 * Drives AdvanceText fields through Qt Test key and mouse events and checks their signals, caret,
 * text, value and validation messages. The fixture puts two fields and a plain button in an active
 * window, with the focus in the first field's text box. EventLog records the control's signals in
 * the order they fire. MessageRecorder captures the message requests the control makes, which lets
 * a test count refusals. Cases are table-driven where the same gesture is tried under several
 * settings.
 */
#include "ClassicPalette.h"
#include "DecimalSeparator.h"
#include "controls/AdvanceText.h"
#include "controls/DesignStore.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Records the field's events in the order the host sees them.
class EventLog
{
public:
    // Each signal appends one tag. The ones that carry data also record the key, the shift state
    // or the value at the moment of the signal.
    explicit EventLog(AdvanceText& field)
    {
        QObject::connect(&field, &AdvanceText::ButtonClick, &context_, [this] { events << "ButtonClick"; });
        QObject::connect(&field, &AdvanceText::TextGotFocus, &context_, [this] { events << "TextGotFocus"; });
        QObject::connect(&field, &AdvanceText::TextLostFocus, &context_, [this] { events << "TextLostFocus"; });
        // The recorder only notes the event and leaves cancel as the control set it.
        QObject::connect(&field, &AdvanceText::TextValidate, &context_, [this](bool&) { events << "TextValidate"; });
        QObject::connect(&field, &AdvanceText::TextChange, &context_,
                         [this, &field] { events << "TextChange:" + field.TextValue().toString(); });
        QObject::connect(&field, &AdvanceText::KeyPress, &context_,
                         [this](qint16& key) { events << "KeyPress:" + QString::number(key); });
        QObject::connect(&field, &AdvanceText::KeyUp, &context_, [this](qint16& key, qint16& shift) {
            events << "KeyUp:" + QString::number(key) + "/" + QString::number(shift);
        });
        QObject::connect(&field, &ControlBase::GotFocus, &context_, [this] { events << "GotFocus"; });
        QObject::connect(&field, &ControlBase::LostFocus, &context_, [this] { events << "LostFocus"; });
        QObject::connect(&field, &ControlBase::Validate, &context_, [this](bool&) { events << "Validate"; });
    }
    QStringList events;

private:
    QObject context_; // disconnects the recorder when it goes
};

class AdvanceTextInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useClassicPalette();
        window.resize(600, 200);
        first = new AdvanceText(QStringLiteral("txtTED"), &window);
        first->Move(0, 0, 2895, 285);
        second = new AdvanceText(QStringLiteral("txtTCD"), &window);
        second->Move(0, 600, 2895, 285);
        button = new QPushButton(QStringLiteral("Other"), &window);
        button->move(300, 100);
        window.show();
        // The focus checks below need an active window. Without one, setFocus does not make the
        // text box the focus widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->textBox()->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), first->textBox());
    }

    void type(AdvanceText* field, const QString& text)
    {
        // Selecting first makes the typed text replace the old text. An empty string becomes one
        // Backspace, which deletes the selection and leaves the box empty.
        field->textBox()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field->textBox(), Qt::Key_Backspace);
        else
            QTest::keyClicks(field->textBox(), text);
    }

    DecimalSeparator separator{'.'};
    // Message requests are stored here instead of being shown, so the tests read their text, icon
    // and buttons.
    MessageRecorder messages;
    QWidget window;
    AdvanceText* first = nullptr;
    AdvanceText* second = nullptr;
    QPushButton* button = nullptr;
};

TEST_F(AdvanceTextInputTest, EventOrderOfKeys)
{
    struct Case
    {
        bool locked;
        bool buttonVisible;
        Qt::Key key;
        QStringList events;
    };
    // KeyPress carries the character code, for example 53 for '5'. KeyUp carries the key code and
    // the shift state. Delete and Left raise no KeyPress. When locked with the button visible, a
    // key raises ButtonClick in place of typing. When locked without the button, only KeyUp
    // remains.
    const Case cases[] = {
        {false, false, Qt::Key_5, {"KeyPress:53", "TextChange:txtTED5", "KeyUp:53/0"}},
        {false, false, Qt::Key_Delete, {"TextChange:xtTED", "KeyUp:46/0"}},
        {false, false, Qt::Key_Left, {"KeyUp:37/0"}},
        {false, false, Qt::Key_Return, {"KeyPress:13", "KeyUp:13/0"}},
        {true, true, Qt::Key_A, {"ButtonClick", "KeyUp:65/0"}},
        {true, true, Qt::Key_Return, {"ButtonClick", "KeyUp:13/0"}},
        {true, false, Qt::Key_A, {"KeyUp:65/0"}},
    };
    for (const Case& c : cases) {
        first->setTextText(QStringLiteral("txtTED"));
        first->setLocked(c.locked);
        first->setButtonVisible(c.buttonVisible);
        // The caret is placed at 0 for Delete so that it removes the leading 't'. Position 6 is
        // the end of "txtTED", so '5' is appended.
        first->textBox()->setCursorPosition(c.key == Qt::Key_Delete ? 0 : 6);
        // Created after the setup calls, so their own changes are not recorded.
        EventLog log(*first);
        QTest::keyClick(first->textBox(), c.key);
        EXPECT_EQ(log.events, c.events) << c.events.join(' ').toStdString();
        if (c.locked) {
            EXPECT_EQ(first->TextText(), QStringLiteral("txtTED"));
        }
    }
}

TEST_F(AdvanceTextInputTest, HostMayDropOrReplaceTheCharacter)
{
    first->setTextText(QString());
    // The handler edits the key through its reference: ',' becomes '.', and 0 drops the character.
    // So "1,x5" types as "1.5".
    QObject::connect(first, &AdvanceText::KeyPress, [](qint16& key) {
        if (key == ',')
            key = '.';
        else if (key == 'x')
            key = 0;
    });
    QTest::keyClicks(first->textBox(), QStringLiteral("1,x5"));
    EXPECT_EQ(first->TextText(), QStringLiteral("1.5"));
    EXPECT_EQ(first->TextValue(), QVariant(QStringLiteral("1.5")));
}

TEST_F(AdvanceTextInputTest, F2PutsTheCaretAfterTheTrimmedLength)
{
    // The caret goes to the length of the trimmed text. "12.50" gives 5. "  12" trims to "12" and
    // gives 2, which lands between the spaces and the digits.
    for (const auto& [text, caret] : {std::pair{QStringLiteral("12.50"), 5}, std::pair{QStringLiteral("  12"), 2}}) {
        first->setTextText(text);
        first->textBox()->selectAll();
        QTest::keyClick(first->textBox(), Qt::Key_F2);
        EXPECT_EQ(first->textBox()->cursorPosition(), caret);
        EXPECT_FALSE(first->textBox()->hasSelectedText());
    }
}

TEST_F(AdvanceTextInputTest, GettingTheFocusSelectsTheTrimmedLengthThenRaisesTextGotFocus)
{
    // The trimmed text "12" has length 2, so the first two characters, both spaces, are selected.
    // TextGotFocus fires before GotFocus.
    second->setTextText(QStringLiteral("  12 "));
    EventLog log(*second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second->textBox());
    EXPECT_EQ(second->textBox()->selectedText(), QStringLiteral("  "));
    EXPECT_EQ(log.events, (QStringList{"TextGotFocus", "GotFocus"}));
}

TEST_F(AdvanceTextInputTest, ValidationTable)
{
    const QString onlyNumeric = QStringLiteral("Error. Only Numeric value");
    struct Case
    {
        double min;
        double max;
        qint32 type;
        QString typed;
        QString message;
        bool cancel;
        QVariant value;
        bool textValidate;
    };
    // For example, "150" against 0..100 is refused with the range message, and the value is
    // clamped to 100 while the box keeps "150". Bounds given as 10 and 0 act as 0..10. Type 0
    // accepts any text as the value. TextValidate fires only for accepted input.
    const Case cases[] = {
        {0, 0, 1, "5", "", false, 5.0, false},
        {0, 0, 1, "abc", onlyNumeric, true, 0, false},
        {0, 0, 1, "", onlyNumeric, true, 0, false},
        {0, 100, 1, "150", "Error...\r\nValue (Min= 0 Max= 100)", true, 100.0, false},
        {0, 100, 1, "-5", "Error...\r\nValue (Min= 0 Max= 100)", true, 0.0, false},
        {0, 100, 1, "50", "", false, 50.0, true},
        {-50.5, 30, 1, "31", "Error...\r\nValue (Min= -50.5 Max= 30)", true, 30.0, false},
        {10, 0, 1, "5", "", false, 5.0, true}, // swapped bounds: 0 is the minimum
        {10, 0, 1, "15", "Error...\r\nValue (Min= 0 Max= 10)", true, 10.0, false},
        {0, 100, 0, "abc", "", false, "abc", true},
    };
    for (const Case& c : cases) {
        messages.requests.clear();
        first->setTextType(c.type);
        first->setTextMin(c.min);
        first->setTextMax(c.max);
        type(first, c.typed);
        // Made after typing, so the keystrokes' TextChange events stay out of the log.
        EventLog log(*first);
        bool cancel = false;
        first->validateBeforeLeaving(cancel);
        const QString context = c.typed + " " + QString::number(c.min) + ".." + QString::number(c.max);
        EXPECT_EQ(cancel, c.cancel) << context.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.requests.isEmpty()) << context.toStdString();
        } else {
            ASSERT_EQ(messages.requests.size(), 1) << context.toStdString();
            EXPECT_EQ(messages.requests.front().text, c.message);
            EXPECT_EQ(messages.requests.front().icon, MessageIcon::Critical);
            EXPECT_EQ(messages.requests.front().buttons, MessageButtons::Ok);
        }
        // For numeric fields the expected value is compared as a double, because the table's 0
        // entries are integers.
        EXPECT_EQ(first->TextValue(), c.type == 1 ? QVariant(c.value.toDouble()) : c.value) << context.toStdString();
        EXPECT_EQ(first->TextText(), c.typed) << context.toStdString(); // the box keeps the typed text
        EXPECT_EQ(log.events.contains("TextValidate"), c.textValidate) << context.toStdString();
    }
}

TEST_F(AdvanceTextInputTest, UnreadableStoredTextBesideANumberIsRefusedWithTheCaretAfterIt)
{
    first->setTextType(1);
    first->setTextMin(0);
    first->setTextMax(100);
    // Every edit reaches the value, so only a stored design puts an unreadable text beside a
    // number.
    DesignStore store;
    // The stored value and the stored text disagree. Validation reads the text and refuses it,
    // with the caret after its two characters.
    store.write(QStringLiteral("TextValue"), 5.0);
    store.write(QStringLiteral("TextText"), QStringLiteral("5a"));
    first->readDesign(store);
    bool cancel = false;
    first->validateBeforeLeaving(cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests.front().text, QStringLiteral("Error. Only Numeric value"));
    EXPECT_EQ(first->textBox()->cursorPosition(), 2);
}

TEST_F(AdvanceTextInputTest, EveryUserEditReachesTheValueAndTheControlsOwnWritingDoesNot)
{
    first->setTextType(1);
    first->setTextValue(2.0);
    EventLog log(*first);
    first->SetFocus();
    first->textBox()->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("-10"));
    // Paste, undo and redo each go through the value. TextChange "-10" fires twice, once for the
    // paste and once for the redo.
    first->textBox()->paste();
    EXPECT_EQ(first->TextValue(), QVariant(-10.0));
    first->textBox()->undo();
    EXPECT_EQ(first->TextValue(), QVariant(2.0));
    first->textBox()->redo();
    EXPECT_EQ(first->TextValue(), QVariant(-10.0));
    EXPECT_EQ(log.events.count(QStringLiteral("TextChange:-10")), 2);
    log.events.clear();
    first->setTextValue(7.0); // the control's own writing, also while it has the focus
    EXPECT_TRUE(log.events.isEmpty());
}

TEST_F(AdvanceTextInputTest, LeavingShowsTheValueFormattedAfterTheHostsValidate)
{
    first->setTextType(1);
    first->setTextFormat(QStringLiteral("#0.00"));
    first->setTextMin(0);
    first->setTextMax(100);
    type(first, QStringLiteral("50"));
    EventLog log(*first);
    // The release is sent to the new focus widget, as a real key would be. The expected order is
    // the field's validation, the host's Validate, and then the two lost-focus signals.
    QTest::keyPress(first->textBox(), Qt::Key_Tab);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second->textBox());
    EXPECT_EQ(log.events, (QStringList{"TextValidate", "Validate", "TextLostFocus", "LostFocus"}));
    // After leaving, the value is shown through the "#0.00" format.
    EXPECT_EQ(first->TextText(), QStringLiteral("50.00"));
}

TEST_F(AdvanceTextInputTest, CancelKeepsTheFocusForTabClickAndSetFocus)
{
    first->setTextType(1);
    type(first, QStringLiteral("abc"));
    EventLog log(*first);

    // With "abc" refused, four focus moves fail and each raises a message: Tab, the button click,
    // the click on the second field's caption, and the click on its text. The failed SetFocus
    // below raises the fifth.
    QTest::keyClick(first->textBox(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first->textBox());

    int buttonClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++buttonClicks; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), first->textBox());
    EXPECT_EQ(buttonClicks, 0); // the press and its release are swallowed

    QTest::mouseClick(second->captionPart(), Qt::LeftButton); // hidden caption: a click on the text part
    QTest::mouseClick(second->textBox(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), first->textBox());

    EXPECT_FALSE(second->SetFocus());
    EXPECT_EQ(QApplication::focusWidget(), first->textBox());
    EXPECT_EQ(messages.requests.size(), 5);
    EXPECT_FALSE(log.events.contains("Validate"));
    EXPECT_FALSE(log.events.contains("LostFocus"));

    // Once valid, the same moves go through.
    type(first, QStringLiteral("7"));
    EXPECT_TRUE(second->SetFocus());
    EXPECT_EQ(QApplication::focusWidget(), second->textBox());
}

// Validation guards the moves between the controls of one form: a field of a child window keeps
// what it holds when the focus goes to a control of the main window, by a click or by SetFocus,
// and is checked when the user goes on inside its own window.
TEST(ValidationAcrossFormsTest, AFieldIsValidatedOnlyWhenTheFocusMovesInsideItsForm)
{
    // The field sits in an MDI child window, and outside sits directly in the main window.
    MessageRecorder messages;
    QWidget main;
    main.resize(800, 400);
    auto* area = new QMdiArea(&main);
    area->setGeometry(0, 100, 800, 300);
    auto* form = new QWidget;
    form->resize(400, 150);
    auto* field = new AdvanceText(QStringLiteral("txtTED"), form);
    field->Move(0, 0, 2895, 285);
    field->setTextType(1);
    auto* neighbour = new AdvanceText(QStringLiteral("txtTCD"), form);
    neighbour->Move(0, 600, 2895, 285);
    area->addSubWindow(form)->show();
    auto* outside = new AdvanceText(QStringLiteral("cmbmeasureunits"), &main);
    outside->Move(0, 0, 2895, 285);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    const struct {
        const char* move;
        std::function<void()> gesture;
    } moves[] = {
        {"a click", [&] { QTest::mouseClick(outside->textBox(), Qt::LeftButton); }},
        {"SetFocus", [&] { EXPECT_TRUE(outside->SetFocus()); }},
    };
    for (const auto& m : moves) {
        field->textBox()->setFocus(Qt::OtherFocusReason);
        field->textBox()->selectAll();
        QTest::keyClicks(field->textBox(), QStringLiteral("abc"));
        // Neither a click nor SetFocus on the main window's control validates the child's field.
        // The field keeps "abc" and no message appears.
        m.gesture();
        EXPECT_EQ(QApplication::focusWidget(), outside->textBox()) << m.move;
        EXPECT_TRUE(messages.requests.isEmpty()) << m.move;
        EXPECT_EQ(field->TextText(), QStringLiteral("abc")) << m.move;
    }
    // Back inside its own form, moving to the neighbour validates "abc" and is refused with a
    // single message.
    field->textBox()->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(neighbour->SetFocus());
    EXPECT_EQ(messages.requests.size(), 1);
}

TEST_F(AdvanceTextInputTest, HostsValidateCanKeepTheFocus)
{
    bool refuse = true;
    // The host's cancel is enough to keep the focus, even when the field's own check passes.
    QObject::connect(first, &ControlBase::Validate, [&](bool& cancel) { cancel = refuse; });
    QTest::keyClick(first->textBox(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first->textBox());
    refuse = false;
    QTest::keyClick(first->textBox(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second->textBox());
}

TEST_F(AdvanceTextInputTest, ClicksInsideTheFieldDoNotValidate)
{
    first->setTextType(1);
    first->setCaptionVisible(true);
    type(first, QStringLiteral("abc"));
    // The caption belongs to the same control, so clicking it starts no validation.
    QTest::mouseClick(first->captionPart(), Qt::LeftButton);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), first->textBox());
}

// A message box that, while it shows, lets the user press Tab and click elsewhere.
class ImpatientUser final : public MessageSink
{
public:
    // Installs itself as the message sink and puts back the previous sink when destroyed.
    explicit ImpatientUser(QWidget* elsewhere) : elsewhere_(elsewhere), previous_(installMessageSink(this)) {}
    ~ImpatientUser() override { installMessageSink(previous_); }
    MessageAnswer show(const MessageRequest&) override
    {
        ++shown;
        // While the message is open, this Tab and click try a second focus move. The test expects
        // them to raise no second message.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::mouseClick(elsewhere_, Qt::LeftButton);
        return MessageAnswer::Ok;
    }
    int shown = 0;

private:
    QWidget* elsewhere_;
    MessageSink* previous_;
};

TEST_F(AdvanceTextInputTest, NoSecondValidationWhileAMessageShows)
{
    ImpatientUser user(second->textBox());
    first->setTextType(1);
    type(first, QStringLiteral("abc"));
    EXPECT_FALSE(second->SetFocus());
    EXPECT_EQ(user.shown, 1);
}

TEST_F(AdvanceTextInputTest, ButtonShowsItsPressedColourAndRaisesButtonClick)
{
    // The colour value 0x0000FF paints as QColor(255, 0, 0), so the lowest byte is red.
    first->setButtonBackColorOnClick(0x0000FF);
    first->setButtonVisible(true);
    int clicks = 0;
    QObject::connect(first, &AdvanceText::ButtonClick, [&] { ++clicks; });
    Container* buttonPart = first->buttonPart();
    QTest::mousePress(buttonPart, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(buttonPart->BackColor(), 0x0000FFu);
    EXPECT_EQ(buttonPart->surfaceImage().pixelColor(1, 1), QColor(255, 0, 0));
    QTest::mouseRelease(buttonPart, Qt::LeftButton, {}, QPoint(3, 3));
    // On release the button returns to its resting colour and raises ButtonClick once.
    EXPECT_EQ(buttonPart->BackColor(), 0xFDCEBBu);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), first->textBox()); // the button takes no focus
}

} // namespace
