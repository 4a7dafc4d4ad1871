#include "support/system_reason.h"

#include <cerrno>
#include <cstring>

namespace support {

std::string system_reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "brak uprawnień";
        case ENOENT:
            return "nie ma takiego pliku ani folderu";
        case ENOTDIR:
            return "część ścieżki nie jest folderem";
        case EISDIR:
            return "w jego miejscu jest folder";
        case EEXIST:
            return "plik o tej nazwie już istnieje";
        case ENOTEMPTY:
            return "folder nie jest pusty";
        case ENOSPC:
            return "brak miejsca na dysku";
        case EDQUOT:
            return "przekroczony przydział miejsca na dysku";
        case EROFS:
            return "system plików jest tylko do odczytu";
        case EIO:
            return "błąd wejścia-wyjścia dysku";
        case EFBIG:
            return "plik jest za duży";
        case ENAMETOOLONG:
            return "nazwa jest za długa";
        case ELOOP:
            return "za dużo dowiązań symbolicznych w ścieżce";
        case EMFILE:
        case ENFILE:
            return "otwartych jest za dużo plików";
        case EBUSY:
        case ETXTBSY:
            return "plik jest zajęty przez inny program";
        case EXDEV:
            return "plik leży na innym dysku";
        case ENODEV:
        case ENXIO:
            return "to nie jest zwykły plik";
        case ENOMEM:
            return "brak pamięci";
        case EAGAIN:
            return "zasób chwilowo niedostępny";
        case ENOEXEC:
            return "to nie jest program, który można uruchomić";
        case EINTR:
            return "przerwane przez sygnał";
        case ESTALE:
            return "nieaktualny uchwyt pliku sieciowego";
        default:
            break;
    }
    return "błąd systemu nr " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

}  // namespace support
