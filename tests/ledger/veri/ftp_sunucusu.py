# A local FTP server for the upload tests: one user in a home folder, over explicit TLS (control and data both
# required) or plain. Prints "HAZIR <port>" once it listens.
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

ev, tls, sertifika, anahtar = sys.argv[1], sys.argv[2] == "1", sys.argv[3], sys.argv[4]
yetki = DummyAuthorizer()
yetki.add_user("entegre", "Gizli-Parola-1", ev, perm="elradfmw")
if tls:
    # pyftpdlib takes bytes on a data connection before the transfer command for a hang-up and closes it, so a
    # client that starts the data connection's TLS handshake right after connecting (curl) would be dropped: the
    # handshake is let through.
    class VeriKanali(TLS_DTPHandler):
        def readable(self):
            return True if self._ssl_accepting else super().readable()
    isleyici = TLS_FTPHandler
    isleyici.dtp_handler = VeriKanali
    isleyici.certfile = sertifika
    isleyici.keyfile = anahtar
    isleyici.tls_control_required = True
    isleyici.tls_data_required = True
else:
    isleyici = FTPHandler
isleyici.authorizer = yetki
sunucu = FTPServer(("127.0.0.1", 0), isleyici)
print("HAZIR", sunucu.socket.getsockname()[1], flush=True)
sunucu.serve_forever()
