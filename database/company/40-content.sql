-- Document content editors: the signature lookup and the rows of their windows in the rights tree.

SET TERM ^ ;

-- The signature picture of a person (JPEG or PNG bytes); empty when none is stored.
CREATE PROCEDURE PR_IMZABUL (SC VARCHAR(15))
RETURNS (IM BLOB SUB_TYPE 0 SEGMENT SIZE 80)
AS
BEGIN
    IM = NULL;
    SELECT IMZA FROM PERSONEL WHERE SICILNO = :SC INTO :IM;
END^

EXECUTE BLOCK AS
    DECLARE S VARCHAR(600);
BEGIN
    S = 'INSERT INTO FORMID (IDD, PARENTID, GRUP, BOLUM, FORMID, IMAGEID, YETKI) '
     || 'SELECT (SELECT MAX(IDD) FROM FORMID) + 1, K.PARENTID, K.GRUP, :CAP, :FID, 0, 0 '
     || 'FROM FORMID K WHERE K.FORMID = :KARDES '
     || 'AND NOT EXISTS (SELECT 1 FROM FORMID F WHERE F.FORMID = :FID)';
    EXECUTE STATEMENT (S) (FID := 10002, CAP := 'Dokuman Bağlama', KARDES := 1130);
    EXECUTE STATEMENT (S) (FID := 10010, CAP := 'Diagram Bağlantısı', KARDES := 1130);
    EXECUTE STATEMENT (S) (FID := 10011, CAP := 'Dokuman Bağlantısı', KARDES := 1130);
    EXECUTE STATEMENT (S) (FID := 10034, CAP := 'Dokuman Editörü', KARDES := 1130);
    EXECUTE STATEMENT (S) (FID := 10046, CAP := 'Dokuman Şablonu', KARDES := 1130);
END^

SET TERM ; ^
