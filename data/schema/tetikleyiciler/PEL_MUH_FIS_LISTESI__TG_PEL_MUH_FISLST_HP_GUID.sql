ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  /* The cash account's identifier follows its code in the chart of the same firm and year; an empty code
     leaves the identifier as it was. */
  IF (COALESCE(NEW.KASA_KODU, '') <> '') THEN
    NEW.KASA_GUID = (SELECT FIRST 1 H.HESAP_GUID
                     FROM PEL_MUH_HESAP_PLANI H
                     WHERE H.YIL = NEW.YIL AND H.FIRMA_KODU = NEW.FIRMA_KODU AND H.HESAP_KODU = NEW.KASA_KODU
                     /* ordered along the chart's (firm, year, code, id) index, which the equalities make the same as
                        by id, so a line does not walk the whole chart by its primary key */
                     ORDER BY H.FIRMA_KODU, H.YIL, H.HESAP_KODU, H.ID);
END
