/*
 * Shows a labelled splash, then an empty main window whose caption is read from the dictionary;
 * showing the main window also destroys the splash.
 */
#include "app/PlaceholderWindows.h"

#include <QCoreApplication>

void PlaceholderWindows::showSplash()
{
    splash_ = std::make_unique<QLabel>(QStringLiteral("Quendrix"));
    splash_->setWindowFlags(Qt::SplashScreen);
    splash_->setAlignment(Qt::AlignCenter);
    splash_->resize(360, 180);
    splash_->show();
}

void PlaceholderWindows::showMainWindow()
{
    main_ = std::make_unique<QMainWindow>();
    main_->setObjectName(QStringLiteral("MDIMain"));
    // The dictionary for the user's language is loaded first, so the caption read below comes from
    // it.
    loadDictionary(oApplication().User().language());
    main_->setWindowTitle(QStringLiteral("%1 %2").arg(oApplication().DictionaryRead(QStringLiteral("mdimain.caption")),
                                                      QCoreApplication::applicationVersion()));
    main_->resize(1024, 700);
    main_->show();
    // The splash is destroyed only after the main window is shown, so one window is on screen
    // throughout.
    splash_.reset();
}
