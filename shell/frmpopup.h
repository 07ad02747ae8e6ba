#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// The disclaimer: a fixed tool window with the program's version line as rich text.
// Nothing in the program opens it.
class frmpopup final : public QDialog
{
    Q_OBJECT

public:
    explicit frmpopup(QWidget* owner = nullptr);

    // The RTF text the window built and shows.
    const QString& rtfText() const { return rtfText_; }
    QTextBrowser* rtf() const { return rtf_; }
    QPushButton* Command1() const { return command1_; }

private:
    QString rtfText_;
    QTextBrowser* rtf_;
    QPushButton* command1_;
};
