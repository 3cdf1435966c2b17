#pragma once
#include "platform/db/DataSet.h"
#include "rules/OturumBilgisi.h"

#include <QDialog>

class QToolBar;
class QVBoxLayout;
class QAction;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// The window every screen is built on. It carries the shared life of a window once: its form code
// and entry fields, its position per user, the key preview into the data module's key handler
// (Esc closes), the guards on its datasets, the question about unsaved changes on exit, and the
// "Yardım..." and "Çıkış..." buttons. A window adds its controls, datasets and handlers.
class KivraForm : public QDialog, public kivra::db::DataSetGuardian
{
    Q_OBJECT
    // Entry fields are properties too, so the form-code dispatcher can write them by name.
    Q_PROPERTY(int GirisModu MEMBER GirisModu)
    Q_PROPERTY(int KayitID MEMBER KayitID)
public:
    explicit KivraForm(int formCode, QWidget* parent = nullptr);
    ~KivraForm() override;

    int formKodu() const { return formCode_; }
    // The rights this window read for its form code when it was last shown.
    const Yetki& yetki() const { return yetki_; }

    // Entry fields that callers set before showing the window.
    int GirisModu = 0;
    int KayitID = 0;
    // Dialogs report a confirmation here; pickers report a choice in SecimOK.
    int OnayOK = 0;
    int SecimOK = 0;

    void done(int result) override;
    // Every dataset of the window, created before or after it was shown, is guarded by its rights.
    bool allowDataSetOperation(kivra::db::DataSet* dataSet, int operation) override
    {
        return islemeIzinVar(dataSet, kivra::db::DataSet::Operation(operation));
    }

    // Picker protocol: a picker copies the chosen row into its result fields, then calls this;
    // it sets SecimOK and closes. Closing any other way leaves SecimOK at 0.
    void secimTamam();

    // Record buttons over a dataset whose delete asks "Kayıt Silinsin mi?" (No is the default).
    static kivra::widgets::DataNavigator* kayitGezgini(QWidget* parent, kivra::db::DataSet* dataSet);

protected:
    // The toolbar at the top of the window with "Yardım..." and "Çıkış..." at its right end.
    QToolBar* araCubugu();
    // Adds a button of the window's own to the toolbar, before "Yardım..." and "Çıkış...".
    QAction* dugmeEkle(const QString& text, const QIcon& icon = {});
    // Adds "Ara ve Bul", which opens the filter dialog over the grid of the window's main dataset.
    QAction* araVeBulEkle(kivra::widgets::DataGrid* grid);
    // Adds the report button with its popup ("Yazdır", "Rapor Tasarımı", "Rapor Seçimi", "Yeni Rapor
    // Tanımlama") over the window's datasets in slot order; names choose the sixteen-slot runner.
    RaporMenusu* raporMenusuEkle(const QList<kivra::db::DataSet*>& veriler, const QStringList& adlar = {});
    // The printer button "Yazıcı" with the same popup; when tied to YaziciAktif it is enabled on show
    // only while that switch is on.
    RaporMenusu* yaziciEkle(const QList<kivra::db::DataSet*>& veriler, bool yaziciAktifeBagli = true);
    // Layout below the toolbar for the window's own controls.
    QVBoxLayout* govde();

    // Called on every showing after the position was restored: open the datasets here.
    virtual void gosterilirken() {}
    // Called when the window closes, after the position was stored.
    virtual void kapanirken() {}
    // The "Çıkış..." button: closes the window (asking first about unsaved changes when the window
    // asks only there).
    virtual void cikis();
    // Decides whether an insert, edit or delete on one of the window's datasets may go on: the record
    // guards with the rights this window read on show.
    virtual bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation);
    // For windows that read no rights and guard nothing (pickers, the user's own settings).
    void yetkiDenetimiYok() { yetkiDenetimi_ = false; }
    // For windows that neither restore nor store a position.
    void konumSaklanmaz() { konumSakla_ = false; }
    // For windows whose rights and position follow their entry mode: call before the window is shown. The
    // rights of a real code guard the window's datasets as those of a code given at construction do.
    void formKoduDegistir(int formKodu)
    {
        formCode_ = formKodu;
        yetkiDenetimi_ = formKodu > 0;
    }

    // The question asked on exit when a dataset holds an unsaved change.
    void degisiklikSorusu(const QString& text) { degisiklikSorusu_ = text; }
    // The window asks about unsaved changes on "Çıkış..." only; closing any other way drops them.
    void yalnizCikistaSor() { yalnizCikistaSor_ = true; }
    // Is there a change the user made and did not save? Cards answer through their bindings, other
    // datasets by their edit state.
    bool degisiklikVar() const;
    // Saves the unsaved changes ("Yes" to the question); the default posts every dataset being edited.
    // False keeps the window open.
    virtual bool degisiklikleriKaydet();
    // The datasets holding a change the user made and did not save.
    QList<kivra::db::DataSet*> kaydedilmemisler() const;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool degisiklikleriSor();
    void degisikliklerdenVazgec();
    QList<kivra::db::DataSet*> veriKumeleri() const;

    int formCode_;
    QToolBar* toolBar_ = nullptr;
    QAction* spacerAction_ = nullptr;
    QAction* yaziciDugmesi_ = nullptr; // printer button tied to YaziciAktif
    QVBoxLayout* layout_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    bool shown_ = false;
    bool yetkiDenetimi_ = true;
    bool konumSakla_ = true;
    bool yalnizCikistaSor_ = false;
    Yetki yetki_;
    QString degisiklikSorusu_ = QStringLiteral("Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?");
};
