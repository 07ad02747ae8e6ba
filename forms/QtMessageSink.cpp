#include "forms/QtMessageSink.h"

#include "core/DialogRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

constexpr QChar zeroWidthSpace(0x200B);

// Qt wraps a message only at a space or after a "/": a longer stretch without either (a long
// name in a path) would widen the box past the screen or be cut off. A zero-width space between
// its characters lets it wrap anywhere, and the box keeps the width Qt gives a long text.
QString breakableAnywhere(const QString& text)
{
    static const QRegularExpression longStretch(QStringLiteral("[^\\s/]{41,}"));
    QString shown;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : longStretch.globalMatch(text)) {
        shown.append(QStringView(text).mid(done, match.capturedStart() - done));
        const QString stretch = match.captured();
        // Between whole characters only: never between an accent and its letter.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stretch);
        for (qsizetype from = 0, to = characters.toNextBoundary(); to > 0; from = to, to = characters.toNextBoundary()) {
            shown.append(QStringView(stretch).mid(from, to - from));
            if (to < stretch.size())
                shown.append(zeroWidthSpace);
        }
        done = match.capturedEnd();
    }
    return shown.append(QStringView(text).mid(done));
}

// The zero-width spaces are for the screen alone: a path copied from the box (a selection with
// Ctrl+C, X11's selection, whatever copy Qt offers in a message box) is the path as it is on the
// disk. Only while the box is the active window: a copy in another program is not the box's.
void keepCopiesPlain(QMessageBox& box)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto plain = [&box, clipboard](QClipboard::Mode mode) {
        if (QApplication::activeWindow() != &box)
            return;
        const QString copied = clipboard->text(mode);
        if (copied.contains(zeroWidthSpace))
            clipboard->setText(QString(copied).remove(zeroWidthSpace), mode);
    };
    QObject::connect(clipboard, &QClipboard::dataChanged, &box, [plain] { plain(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, &box, [plain] { plain(QClipboard::Selection); });
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer QtMessageSink::show(const MessageRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowFlags(fixedDialogFlags());
    box.setText(breakableAnywhere(request.text));
    keepCopiesPlain(box);
    box.setWindowTitle(request.title.isEmpty() ? QCoreApplication::applicationName() : request.title);
    box.setIcon(qtIcon(request.icon));
    box.setStandardButtons(qtButtons(request.buttons));
    switch (runModal(box)) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    default: return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}
