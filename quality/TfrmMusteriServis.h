#pragma once
#include "shell/KivraForm.h"

class QTabWidget;

// "Müşteri Şikayet-Çözüm-Aksiyon Tanımları": the code lists of the complaints, tab by tab, and per
// location the persons responsible for its customer complaints. Rows are written as they are posted; a
// code is changed in place (the complaints that use it follow) and a code in use cannot be deleted.
class TfrmMusteriServis : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 22006;
    // The tab of the location responsibles.
    static constexpr int LokasyonSekmesi = 3;
    explicit TfrmMusteriServis(QWidget* parent = nullptr);

    // The dataset a tab's navigator works on (the responsibles on the location tab).
    kivra::db::DataSet* sekmeVerisi(int sekme) const { return veriler_.value(sekme); }
    kivra::widgets::DataNavigator* sekmeGezgini(int sekme) const { return gezginler_.value(sekme); }
    kivra::widgets::DataGrid* sekmeIzgarasi(int sekme) const { return izgaralar_.value(sekme); }
    QTabWidget* sekmeler() const { return sekmeler_; }
    kivra::db::DataSet* dtLokasyon;
    kivra::db::DataSet* dtSorumlular;

    // The "..." of a responsible's "Sicil No": the personnel picker into the current row.
    QString sorumluSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    QTabWidget* sekmeler_;
    QList<kivra::db::DataSet*> veriler_;
    QList<kivra::widgets::DataNavigator*> gezginler_;
    QList<kivra::widgets::DataGrid*> izgaralar_;
};
