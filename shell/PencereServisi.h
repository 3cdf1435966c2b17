#pragma once
#include <QDateTime>
#include <QString>
#include <memory>

class QWidget;
class TDmo;
namespace kivra::db
{
class DataSet;
class StoredProc;
} // namespace kivra::db
namespace kivra::widgets
{
class DataGrid;
}

// Services every window uses: messages, positions, keys, grids, toolbars, dataset statements, help
// and the look controllers.
class PencereServisi
{
public:
    explicit PencereServisi(TDmo& dmo);
    ~PencereServisi();

    void Mesaj(const QString& satir1, const QString& satir2 = {}, const QString& satir3 = {});
    void FormAktif();
    void FormPosition(QWidget* window, int formCode);
    void FormPositionWrite(QWidget* window, int formCode);
    void TusKontrol(int key);
    // The form-code dispatcher: opens the window of a form code modally after writing the code's entry
    // fields; a code outside the table, or a window the user may not enter, opens nothing. Every opening
    // is recorded in the user's recently-used list.
    void FormAc(int kod);
    // Records a visit of a window for the user: form code, caption, the server's time.
    void SonKullanilanYaz(int kod, const QString& tanim);
    // The current date and time of the company database's server (the workstation's when unreachable).
    QDateTime SunucuZamani();
    void GridSkin(kivra::widgets::DataGrid* grid);
    static void ToolBarSagaYasla(QWidget* panel, QWidget* toolBar);
    static void ToolBarOrtala(QWidget* panel, QWidget* toolBar);
    static void ToolBarlarOrtala(QWidget* panel, QWidget* toolBar, QWidget* second, QWidget* third);
    static void SQLOlustur(kivra::db::DataSet* dataSet, const QString& table, int mode,
                           const QString& orderField, const QString& keyField);
    static void TabloSQLHazirla(kivra::db::DataSet* dataSet, const QString& table, const QString& orderField,
                                int flag);
    static bool DosyaVar(const QString& path);
    void YardimGoster(int formCode);
    void StilleriUygula(const QString& grupSkin, const QString& sayfaSkin, int barStilNo);
    // Drops the prepared procedures (before the connection closes).
    void birak();

private:
    TDmo& dmo_;
    std::unique_ptr<kivra::db::StoredProc> prFormPosition_;
    std::unique_ptr<kivra::db::StoredProc> prFormPositionWrite_;
    std::unique_ptr<kivra::db::StoredProc> prSonKullanilanYaz_;
};
