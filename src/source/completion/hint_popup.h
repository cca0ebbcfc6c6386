#pragma once
// The parameter-hint pop-up: a function's parameters on the tooltip background, the one being
// typed in bold. Like the list it never takes the focus.
#include <QStringList>
#include <QWidget>

namespace dd::gui {

class HintPopup : public QWidget {
    Q_OBJECT
public:
    explicit HintPopup(QWidget *parent = nullptr);

    // `hint` as the hint rule builds it: double-quoted pieces joined by commas.
    void setHint(const QString &hint, int currentIndex);
    QStringList pieces() const { return m_pieces; }
    int currentIndex() const { return m_current; }
    // The piece shown emphasised; empty when the index is past the last piece.
    QString emphasisedPiece() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize contentSize() const;

    QStringList m_pieces;
    int m_current = 0;
};

} // namespace dd::gui
