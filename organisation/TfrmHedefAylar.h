#pragma once
#include "shell/KivraForm.h"

#include <array>

class QLineEdit;
namespace kivra::widgets
{
class CardBinding;
}

// "Aylık Hedefler": the twelve month values of the goal that is current in the goals overview.
// "Çıkış" saves them (under the overview's guard) and closes.
class TfrmHedefAylar : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int KonumKodu = 10025;
    explicit TfrmHedefAylar(QWidget* parent = nullptr);

    // Input: the overview's goals, positioned on the goal to edit.
    kivra::db::DataSet* Hedef = nullptr;
    QLineEdit* ay(int ay) const { return aylar_[size_t(ay - 1)]; }
    // "Çıkış": saves the goal's months and closes.
    void kaydetVeKapat();

protected:
    void gosterilirken() override;
    void cikis() override { kaydetVeKapat(); }
    void kapanirken() override;

private:
    std::array<QLineEdit*, 12> aylar_{};
    kivra::widgets::CardBinding* kart_ = nullptr;
};
