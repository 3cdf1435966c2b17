#pragma once
#include "shell/KivraListeForm.h"

// "Tetkiklerde Açılan Düzeltici Önleyici Faaliyetlerin Listesi": every audit action, all, closed or open;
// a double click opens the action by its id and the list is read again afterwards.
class TfrmTetkikDOFListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1340;
    enum Gorunum { Tumu, Kapali, Acik };
    explicit TfrmTetkikDOFListesi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtTetkikciler;
    void goster(Gorunum g);
    void dofAc(int satir);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    Gorunum gorunum_ = Tumu;
    RaporMenusu* rapor_;
};
