#pragma once

#include "htmlbtns/widgets/MarkupCaption.h"

#include <QColor>
#include <QWidget>

namespace htmlbtns {

// A caption with anchors and no glyph, for text beside other widgets; it wraps
// to the width its layout gives it.
class MarkupLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool ellipsis READ ellipsis WRITE setEllipsis)
    Q_PROPERTY(QColor anchorColor READ anchorColor WRITE setAnchorColor)
    Q_PROPERTY(bool openWebAddresses READ openWebAddresses WRITE setOpenWebAddresses)

public:
    explicit MarkupLabel(QWidget* parent = nullptr);
    explicit MarkupLabel(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_.Caption(); }
    void setCaption(const QString& caption);
    bool ellipsis() const { return caption_.Ellipsis; }
    void setEllipsis(bool ellipsis);
    QColor anchorColor() const { return caption_.AnchorColor; }
    void setAnchorColor(const QColor& color);
    bool openWebAddresses() const { return caption_.OpenWebAddresses; }
    void setOpenWebAddresses(bool open) { caption_.OpenWebAddresses = open; }
    // The caption without its tags.
    QString plainText() const { return caption_.PlainText(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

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
    MarkupCaption caption_{*this};
};

} // namespace htmlbtns
