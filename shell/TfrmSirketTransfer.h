#pragma once
#include "KivraForm.h"
#include "rules/SirketTransferi.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// "Şirketler Arası Transfer": copies stock cards, personnel, accounts, documents and report layouts of
// the current company into the database of another company, one tab at a time.
class TfrmSirketTransfer : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1881;
    explicit TfrmSirketTransfer(QWidget* parent = nullptr);

    // The controls of one tab.
    struct Sayfa {
        transfer::Sekme sekme;
        QLineEdit* baslangic = nullptr;
        QLineEdit* bitis = nullptr;
        QToolButton* baslangicSec = nullptr;
        QToolButton* bitisSec = nullptr;
        QList<QCheckBox*> secenekler; // optional tables, by their captions
        QRadioButton* atla = nullptr;
        QRadioButton* uzerineYaz = nullptr;
        QPushButton* basla = nullptr;
        QPlainTextEdit* log = nullptr;
    };

    QLineEdit* hedefSirket() const { return hedef_; }
    QAction* hedefSecDugmesi() const { return hedefSec_; }
    QTabWidget* sekmeler() const { return sekmeler_; }
    const Sayfa& sayfa(transfer::Sekme sekme) const { return sayfalar_.at(int(sekme)); }

    // "...": the company list in pick mode; a picked company becomes the target.
    void hedefSec();
    // A range box's "...": the picker of the tab fills that box when something was picked.
    void aralikSec(transfer::Sekme sekme, bool baslangic);
    // "Transfer İşlemine Başla" of a tab.
    void transferEt(transfer::Sekme sekme);

protected:
    void gosterilirken() override;

private:
    // The target database's path, or empty after telling the user why there is none.
    QString hedefYolu();

    QLineEdit* hedef_;
    QAction* hedefSec_;
    QTabWidget* sekmeler_;
    QList<Sayfa> sayfalar_;
};
