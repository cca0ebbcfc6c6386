#pragma once
// A design of many controls of mixed classes, nested in groups and folder pages, for the
// benchmarks that must scale with everything a real dialog holds.
#include "model/choice_controls.h"
#include "model/containers.h"
#include "model/dialog.h"
#include "model/text_controls.h"

namespace mixeddesign {

class Filler {
public:
    explicit Filler(dd::TTMSDialog &root) : m_root(root) {}

    // Buttons, gets, combo boxes, groups and folders in turn until `count` controls are placed;
    // the controls inside groups and on pages count too.
    void fill(int count)
    {
        m_root.setName(QStringLiteral("oDlg1"));
        m_root.setBounds(0, 0, 800, 600);
        for (int turn = 0; m_placed < count; ++turn) {
            switch (turn % 5) {
            case 0: button(&m_root); break;
            case 1: get(&m_root); break;
            case 2: combo(&m_root); break;
            case 3: group(); break;
            case 4: folder(); break;
            }
        }
    }

private:
    // Names are given directly: numbered naming stops at 32768 per prefix.
    template <typename T>
    T *place(dd::Control *parent, const char *prefix, int left, int top, int width, int height)
    {
        auto *control = new T(&m_root);
        m_root.adopt(control);
        control->setName(QLatin1Char('o') + QLatin1String(prefix) + QString::number(++m_placed));
        control->setParentControl(parent);
        control->setBounds(left + (m_placed % 40) * 16, top + (m_placed / 40) % 500, width, height);
        return control;
    }

    void button(dd::Control *parent)
    {
        auto *b = place<dd::TTButton>(parent, "Btn", 8, 8, 75, 25);
        b->setCaption(QStringLiteral("Botao %1").arg(m_placed));
        b->setProperty("bAction", QStringLiteral("{|| Acao(%1)}").arg(m_placed));
    }

    void get(dd::Control *parent)
    {
        auto *g = place<dd::TTGet>(parent, "Get", 8, 8, 120, 21);
        g->setCVariable(QStringLiteral("Campo%1").arg(m_placed));
        g->setNLength(20);
    }

    void combo(dd::Control *parent)
    {
        auto *c = place<dd::TTComboBox>(parent, "CBox", 8, 8, 96, 21);
        c->setItems({QStringLiteral("1=Sim"), QStringLiteral("2=Nao"), QStringLiteral("3=Talvez")});
        c->setCVariable(QStringLiteral("Opcao%1").arg(m_placed));
    }

    void group()
    {
        auto *g = place<dd::TTGroup>(&m_root, "Grp", 8, 8, 200, 100);
        g->setCaption(QStringLiteral("Grupo %1").arg(m_placed));
        get(g);
        combo(g);
        button(g);
    }

    void folder()
    {
        auto *f = place<dd::TTFolder>(&m_root, "Fld", 8, 8, 300, 200);
        for (int p = 1; p <= 3; ++p) {
            auto *page = place<dd::TTaDialogs>(f, "aDialogs", 0, 0, 300, 200);
            page->setCaption(QStringLiteral("Pagina %1").arg(p));
            get(page);
            button(page);
        }
    }

    dd::TTMSDialog &m_root;
    int m_placed = 0;
};

inline void fill(dd::TTMSDialog &root, int count) { Filler(root).fill(count); }

} // namespace mixeddesign
