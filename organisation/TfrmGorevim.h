#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;
class QToolButton;

// "İş ve Görevlerim": every notification of the user under eight read / done filters. A double click
// opens the row's source; the "OK" tick marks a notification done. The user's own rows only: nothing
// is inserted here, an edit writes only the done flag and the visit, a delete only the user's own row.
class TfrmGorevim : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2700;
    explicit TfrmGorevim(QWidget* parent = nullptr);

    kivra::db::DataSet* dtGorevim() const { return liste(); }
    RaporMenusu* raporMenusu;
    QToolButton* gorevlerimDugmesi() const { return gorevlerim_; }
    int suzgec() const { return suzgec_; }

    // Reopens the list with one of the eight filters; it stays in force for the rest of the run.
    void ApplyInboxFilter(int suzgec);
    // Double click on a row: opens its source.
    void satirAc(int row);
    // Minutes between the click and the exit time of a row.
    static double sure(const QDateTime& klik, const QDateTime& cikis);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    QToolButton* gorevlerim_;
    int suzgec_ = 0;
    bool damgaliyor_ = false; // a row is being opened: its visit is stamped
};
