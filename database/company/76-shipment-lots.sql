-- The batch of a shipment line comes from the production records of its order line, which are created
-- after the shipment tables.

SET TERM ^ ;

-- The batch number of a production record made for an order line (the earliest one); empty when none.
CREATE PROCEDURE SP_URETIMLOTNO (SIPID INTEGER)
RETURNS (LOT VARCHAR(30))
AS
BEGIN
    LOT = NULL;
    EXECUTE PROCEDURE SP_LOTNOAL(CAST(:SIPID AS VARCHAR(15))) RETURNING_VALUES :LOT;
END^

SET TERM ; ^
