#pragma once

#include <QDialog>

class QTextBrowser;

// The builds viewer: the program folder's "builds.rtf" in a resizable window. A missing
// or unreadable file leaves the text empty; nothing is reported.
class formBuilds final : public QDialog
{
    Q_OBJECT

public:
    explicit formBuilds(QWidget* owner = nullptr);

    QTextBrowser* rtf() const { return rtf_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* rtf_;
};
