ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  /* The main window listens for this to refresh its agenda; listeners hear it when the transaction commits. */
  POST_EVENT 'AJANDA_DEGISTI';
END
