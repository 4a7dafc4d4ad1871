#include "exchange/plot_result_codes.h"

namespace exchange::plot_result {

std::string describe(int code) {
    switch (code) {
        case kPlotFileUnusable:
            return "Nie można odczytać pliku rysunku.";
        case kPrintDialogFailed:
            return "Nie można otworzyć okna drukowania.";
        case kMetafileNotCreated:
            return "Nie można utworzyć pliku EMF.";
        case kJobFileUnreadable:
            return "Nie można odczytać pliku zadania W_TJ.txt.";
        case kDocumentNotStarted:
            return "Nie można rozpocząć wydruku.";
        case kDefaultPrinterUnusable:
            return "Nie można otworzyć drukarki domyślnej.";
        case kTooManyPages:
            return "Rysunek ma więcej niż " + std::to_string(kMaxPages) +
                   " stron; nic nie wydrukowano ani nie zapisano.";
        case kPlotTooLarge:
            return "Rysunek jest za duży; nic nie wydrukowano ani nie zapisano.";
        case kPrintedToPdf:
            return std::string("Brak drukarki: wydruk zapisano do pliku ") + kPdfFallbackName + ".";
        default:
            return {};
    }
}

}  // namespace exchange::plot_result
