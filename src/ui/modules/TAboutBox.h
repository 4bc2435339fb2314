#pragma once

#include "ui/common/BuiltLater.h"

#include <QDialog>

class QLabel;

namespace tolvex
{

// "Об авторе.": the program's emblem, name, team, version, e-mail and web address.
// Clicking the e-mail writes a mail; clicking the web address opens the web page,
// double-clicking it the web page (its first click) and then the download page; "Благодарность:"
// thanks the users and double-clicking the emblem tells what the program is for.
// Its contents are made when it first shows.
class TAboutBox : public BuiltWhenShown<QDialog>
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QLabel* addLabel(const QString& name, const QString& text);
    void Label1Click();
    void Label5Click();
    void Label5DblClick();
    void Label3Click();
    void Image1DblClick();

    QLabel* m_image = nullptr;
    QLabel* m_mail = nullptr;
    QLabel* m_web = nullptr;
    QLabel* m_thanks = nullptr;
    QWidget* m_texts = nullptr;
    QObject* m_doubleClicked = nullptr; // the label whose double-click is not over yet
};

} // namespace tolvex
