#pragma once
// The icon of a non-visual component on the design surface: a 28 x 28 picture named like the
// class (else "CONTAINER") with the component's name (its class when unnamed) under it, cut
// short where an icon beside it leaves no room (the window's hint names it in full).
#include <QWidget>

#include <limits>

namespace dd {
class Component;
}

namespace dd::gui {

class ComponentIcon : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 28;
    // Icons laid out in a row lie this far apart.
    static constexpr int kPitch = 32;

    ComponentIcon(Component *component, QWidget *parent);
    Component *component() const { return m_component; }
    QString caption() const;
    // The caption as drawn: elided to the room it has.
    QString shownCaption() const;
    // How wide the caption may be; unlimited at first.
    void setCaptionRoom(int room);
    // The picture's square, where the component's icon position is.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateData(const char *property);
    Component *m_component;
    int m_captionRoom = std::numeric_limits<int>::max();
};

} // namespace dd::gui
