#pragma once
#include "shell/KivraListeForm.h"

class QStackedWidget;
namespace kivra::widgets
{
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// "Dokumann Listesi": the documents in force. In request mode (GirisModu 2, form code 25007) a double
// click on a document starts a revision request when the user holds the request right; in archive mode
// (GirisModu 1, form code 25010) every document carries its archived versions under it, and a double
// click on a version opens it read-only in the editor of its format.
class TfrmOnayliListe : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int GirisKodu READ girisKodu)
public:
    // The form code the window opens under, chosen by its entry fields (read by the opener).
    int girisKodu() const;
    explicit TfrmOnayliListe(QWidget* parent = nullptr);

    kivra::db::DataSet* dtArsiv() const { return dtArsiv_; }
    kivra::widgets::TwoLevelGrid* arsivIzgarasi() const { return arsivIzgarasi_; }

    // A double click on the current document (request mode).
    void talepBaslat();
    // A double click on an archived version, by its row in dtArsiv (archive mode).
    void arsivAc(int arsivSatiri);

protected:
    void showEvent(QShowEvent* event) override;
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::db::DataSet* dtArsiv_;
    QStackedWidget* yigin_;
    kivra::widgets::TwoLevelGrid* arsivIzgarasi_;
    kivra::widgets::TwoLevelModel* arsivModeli_;
};
