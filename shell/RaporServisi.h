#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class TDmo;
namespace kivra::db
{
class DataSet;
class StoredProc;
} // namespace kivra::db
namespace kivra::report
{
class Report;
class DataSource;
struct MailSettings;
} // namespace kivra::report

// The report runner: the one report engine, the catalogue layouts and the report files.
class RaporServisi
{
public:
    explicit RaporServisi(TDmo& dmo);
    ~RaporServisi();

    // The one report engine of the program, with its sixteen slots "Data-01" to "Data-16".
    kivra::report::Report& frxRep();
    // Runs (mode 1) or designs (mode 2) the catalogue layout `id` with up to five datasets.
    void RaporGoster(int id, int mod, kivra::db::DataSet* d1 = nullptr, kivra::db::DataSet* d2 = nullptr,
                     kivra::db::DataSet* d3 = nullptr, kivra::db::DataSet* d4 = nullptr,
                     kivra::db::DataSet* d5 = nullptr);
    // The same with sixteen slots, named from `adlar` in slot order.
    void RaporGoster16(int id, int mod, const QStringList& adlar, const QList<kivra::db::DataSet*>& veriler);
    // Prepares a report file of the report folder; the caller then calls RaporuGoster or RaporuTasarla.
    void DosyaRaporGoster(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                          int server, const QString& raporKlasoru, const QString& satirKlasoru,
                          const QString& kod);
    void DosyaRaporGoster11(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                            int server, const QString& raporKlasoru, const QString& satirKlasoru,
                            const QString& kod);
    void RaporuGoster();
    void RaporuTasarla();
    // The user's default layout of a form code, and the first layout of it, into the login state.
    void RaporID(int formKodu, const QString& sicilNo);
    void RaporIlk(int formKodu);
    // The catalogue row the user's default names for a form code, else its first row; 0 when none.
    int VarsayilanRapor(int formKodu);
    void RaporDegiskenleri();
    // The value handler of the report variables.
    void RaporDegeri(const QString& ad, QVariant& deger);
    // The preview handler: the user's personal mail parameters into the mail export.
    void RaporOnizlemeHazirla(kivra::report::MailSettings& mail);

    // Drops the engine and the prepared procedures (before the connection closes).
    void birak();
    // Until cleared, reports show only these rows of a dataset (the rows a filtered grid shows).
    void RaporSatirlari(kivra::db::DataSet* veri, const std::optional<QList<int>>& satirlar)
    {
        if (satirlar)
            satirSecimleri_.insert(veri, *satirlar);
        else
            satirSecimleri_.remove(veri);
    }

private:
    TDmo& dmo_;
    void raporSlotlari(const QList<kivra::db::DataSet*>& veriler, int adet);
    bool raporDosyasiHazirla(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int adet,
                             int tekil, int server, const QString& raporKlasoru, const QString& satirKlasoru,
                             QString kod, bool ilkRapor, bool degiskenler);
    void raporAl(int id);
    int varsayilanRaporID(int formKodu, const QString& sicilNo);
    std::unique_ptr<kivra::report::Report> frxRep_;
    QHash<kivra::db::DataSet*, QList<int>> satirSecimleri_;
    std::vector<std::unique_ptr<kivra::report::DataSource>> raporKaynaklari_;
    std::unique_ptr<kivra::db::StoredProc> prRaporID_;
    std::unique_ptr<kivra::db::StoredProc> prRaporAl_;
};
