#pragma once
// The icon of a non-visual component on the design surface: a 28 x 28 picture named like the
// class (else "CONTAINER") with the component's name (its class when unnamed) under it, cut
// short to the icon pitch so that the captions of icons side by side never run into each
// other (the window's hint names the component in full).
#include <QWidget>

namespace dd {
class Component;
}

namespace dd::gui {

class ComponentIcon : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 28;
    // Icons placed one beside the other lie this far apart; a caption is no wider.
    static constexpr int kPitch = 32;

    ComponentIcon(Component *component, QWidget *parent);
    Component *component() const { return m_component; }
    QString caption() const;
    // The caption as drawn: elided to the pitch.
    QString shownCaption() const;
    // The picture's square, where the component's icon position is.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateData(const char *property);
    Component *m_component;
};

} // namespace dd::gui
