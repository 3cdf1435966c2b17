#pragma once
#include "documents/content/rules/EditorProtokolu.h"
#include "shell/KivraForm.h"

#include <QHash>
#include <QVariant>

// The base of every content editor window: opens the row of its mode from the mode's table, loads the
// content into the window's control, makes view modes read-only, and on close hands the row to the step
// dialog of the workflow, asks the distribution questions or stores the content, as the mode says. The
// print gate and link following are here too. A kind of content adds its control and says how its
// content is read, shown and written.
class IcerikEditoru : public KivraForm
{
    Q_OBJECT
public:
    IcerikEditoru(int formKodu, int format, QWidget* parent = nullptr);

    // The content kind (FORMAT) of the editor; the step dialogs choose the editor by it.
    int format() const { return format_; }
    // The row being shown; open from show to close.
    kivra::db::DataSet* dtDokuman;
    QString kaynakTablosu() const { return tablo_; }
    bool kayitAcik() const { return acik_; }

    // The close protocol of the mode; false keeps the window open.
    bool kapanisProtokolu();
    // Follows a link by its target's kind; the window opened must allow the user in.
    void baglantiyiIzle(const QString& metin);
    // The print gate: fills the print log's inputs from the row; false abandons the print.
    bool yazdirmaIzni();

    void done(int result) override;

protected:
    // Puts the row's content into the control (the row is current in dtDokuman).
    virtual void icerikYukle() = 0;
    // The content the control holds, by column.
    virtual QHash<QString, QVariant> icerik() const = 0;
    // Places a signature into content; editors without signatures return it as it is.
    virtual QHash<QString, QVariant> imzala(const QHash<QString, QVariant>& icerik, int surecNo,
                                            const QString& sicilNo) const;
    virtual void saltOkunurYap(bool salt) = 0;
    // The kind text of the print log.
    virtual QString yaziciTuru() const { return QStringLiteral("Flow Tip Dokuman"); }
    // The message of mode 41 after the changes were stored.
    virtual QString kaydedildiMesaji() const { return QStringLiteral("Düzenelemeler Kayıt Edilmiştir."); }
    // Where a link leads; the first-generation windows choose by the format word.
    virtual icerik::BaglantiHedefi baglantiHedefiBul(const QString& metin, const QString& format) const;
    // The message when the row is missing.
    virtual QString bulunamadiMesaji() const { return QStringLiteral("İlgili Dokuman Bulunamadı..."); }

    void gosterilirken() override;
    void kapanirken() override;
    // Writes content columns into the row (one post).
    bool icerikKaydet(const QHash<QString, QVariant>& icerik);
    // Opens a window by name after the entry right of its form code (0: none to check).
    bool pencereAc(const QString& ad, int formKodu, const QHash<QByteArray, QVariant>& alanlar);

private:
    int format_;
    QString tablo_;
    bool acik_ = false;
    bool kapaniyor_ = false;
};
