AS
BEGIN
  /* Switching the indexes off and on again rebuilds them. */
  EXECUTE PROCEDURE TUM_INDEKSLERI_KAPAT;
  EXECUTE PROCEDURE TUM_INDEKSLERI_AC;
END
