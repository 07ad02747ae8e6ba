#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the addresses the program opens, as a URL handler of QDesktopServices.
class UrlRecorder : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl& url) { urls.append(url.toString()); }

public:
    QStringList urls;
};
