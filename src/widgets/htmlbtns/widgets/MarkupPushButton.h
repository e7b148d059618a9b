#pragma once

#include "htmlbtns/widgets/MarkupCaption.h"

#include <QColor>
#include <QPushButton>

namespace htmlbtns {

// A Qt push button whose caption is markup, centred on the style's bevel:
// setDefault, shortcuts from the caption's "&", signals and style sheets as
// QPushButton has them; anchors in the caption clickable.
class MarkupPushButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor anchorColor READ anchorColor WRITE setAnchorColor)
    Q_PROPERTY(bool openWebAddresses READ openWebAddresses WRITE setOpenWebAddresses)

public:
    explicit MarkupPushButton(QWidget* parent = nullptr);
    explicit MarkupPushButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_.Caption(); }
    void setCaption(const QString& caption);
    QColor anchorColor() const { return caption_.AnchorColor; }
    void setAnchorColor(const QColor& color);
    bool openWebAddresses() const { return caption_.OpenWebAddresses; }
    void setOpenWebAddresses(bool open) { caption_.OpenWebAddresses = open; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void anchorClicked(const QString& anchor);
    void anchorHovered(const QString& anchor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption's rectangle, centred in the bevel's contents.
    QRect captionRect() const;

    MarkupCaption caption_{*this};
};

} // namespace htmlbtns
