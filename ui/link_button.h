// A link that looks like a web link and works like a button: click it, or focus it and press
// Space, and the address opens in the desktop's browser.
#pragma once

#include <QAbstractButton>

namespace tessaro {

class Shell;

class LinkButton : public QAbstractButton {
    Q_OBJECT

public:
    LinkButton(Shell& shell, const QString& url, const QString& caption, QWidget* parent = nullptr);

    const QString& Url() const { return url_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shell& shell_;
    QString url_;
};

}  // namespace tessaro
