#pragma once
#include "shell/KivraListeForm.h"

class QToolBar;

// "Onaylı Dokuman Listesi" of the direct-edit register: every document not cancelled. GirisModu 0 lists
// (a double click opens the document in its first-generation viewer); 1 adds the editing toolbar
// (delete, edit, revise, cancel). Rights and position follow form code 1110 in both modes; deleting
// needs the delete right of 1111 and cancelling its edit right.
class TfrmDokumanlar : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1110;
    static constexpr int DuzenlemeKodu = 1111;
    explicit TfrmDokumanlar(QWidget* parent = nullptr);

    QToolBar* duzenlemeCubugu() const { return duzenleme_; }
    kivra::db::DataSet* dtRapor;

    void ac(int satir);
    void sil();
    void duzenle();
    void revizyon();
    void iptal();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void revizeAc(int mod);
    QToolBar* duzenleme_;
};
