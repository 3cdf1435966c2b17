#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// The purchase and semi-finished requirement planning runs, newest last, with who started them. A double
// click opens the requirement view of the run; until that view is part of the program it says so and
// opens nothing.
class PlanlamaCalismalari : public KivraForm
{
    Q_OBJECT
public:
    explicit PlanlamaCalismalari(QWidget* parent = nullptr);

    kivra::db::DataSet* dtCalismalar;
    kivra::widgets::DataGrid* gridCalismalar;

    // Opens the requirement view of the current run; true when it was opened.
    bool calismayiAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    // After the requirement view of a run was opened.
    virtual void calismaAcildi() {}
    // A window of the requirement planning by its registered name, with its entry fields; false (and the
    // user told) when it is not part of the program yet.
    static bool planlamaPenceresiAc(const QString& sinif, int girisModu, int kayitId);
};
