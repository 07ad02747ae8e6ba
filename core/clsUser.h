#pragma once

#include <QString>

// The user's settings: the language of the user interface, as the dictionary's
// language codes write it ("en-EN").
class clsUser
{
public:
    QString language() const { return language_; }
    void setLanguage(const QString& value) { language_ = value; }

private:
    QString language_;
};
