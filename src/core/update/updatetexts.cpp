/*
 * Supplies the update wizard's interface strings in six languages from one compiled-in table. A
 * numeric language setting is mapped by languageIndex to a column. updateLanguageCode turns that
 * column into its two-letter code, and updateWizardTexts copies the column's text from every row
 * into a key-to-text collection. updateWizardTextKeys lists the row keys in table order. Nothing
 * is read at run time and the table never changes.
 */
#include "core/update/updatetexts.h"

#include <array>

namespace {

// The column order for every row of kTexts: index 0 is "PT", 2 is "EN", 5 is "IT".
constexpr std::array<const char *, 6> kLanguageCodes = {"PT", "GE", "EN", "SP", "FR", "IT"};

// One row of the table: a key plus its text in each of the six languages.
struct WizardText
{
    // The key under which updateWizardTexts stores the text; plain ASCII, read through
    // QLatin1String.
    const char *key;
    // UTF-8 literals, decoded with QString::fromUtf8, so accented letters arrive intact; the array
    // type fixes six slots per row, in kLanguageCodes order.
    std::array<const char *, 6> texts; // PT, GE, EN, SP, FR, IT
};

// Rows containing %1 (CorruptFile, UnsafeFile, CannotWrite and CannotReplace) leave a file or
// folder name for the caller to fill in with QString::arg. A new row needs no other change in this
// file, since both functions below walk the whole array.
const WizardText kTexts[] = {
    {"Welcome",
     {"Clique iniciar para verificar se há novas actualizações...",
      "Klicken Sie auf Start, um nach verfügbaren Programmaktualisierungen zu suchen ...",
      "Press start to start checking for available application updates ...",
      "Pulse iniciar para comprobar si hay actualizaciones disponibles ...",
      "Cliquez sur démarrer pour rechercher les mises à jour disponibles ...",
      "Premere avvia per verificare se sono disponibili aggiornamenti ..."}},
    {"StartButton", {"Iniciar", "Start", "Start", "Iniciar", "Démarrer", "Avvia"}},
    {"NextButton", {"Seguinte", "Weiter", "Next", "Siguiente", "Suivant", "Avanti"}},
    {"ExitButton", {"Sair", "Beenden", "Exit", "Salir", "Quitter", "Esci"}},
    {"RestartButton", {"Reiniciar", "Neu starten", "Restart", "Reiniciar", "Redémarrer", "Riavvia"}},
    {"CancelButton", {"Cancelar", "Abbrechen", "Cancel", "Cancelar", "Annuler", "Annulla"}},
    {"FailedDownload",
     {"Falhou a transferência da actualização. O programa ficou como estava.",
      "Das Herunterladen der Aktualisierung ist fehlgeschlagen. Das Programm bleibt unverändert.",
      "The update could not be downloaded. The program was left as it was.",
      "No se pudo descargar la actualización. El programa no se ha modificado.",
      "Le téléchargement de la mise à jour a échoué. Le programme n'a pas été modifié.",
      "Impossibile scaricare l'aggiornamento. Il programma non è stato modificato."}},
    {"GetUpdateButton",
     {"Obter actualização", "Aktualisierung holen", "Get update", "Obtener actualización", "Obtenir la mise à jour",
      "Scarica l'aggiornamento"}},
    {"NewVersionFound",
     {"Foi encontrada uma nova versão.", "Eine neue Version wurde gefunden.", "A new version was found.",
      "Se ha encontrado una nueva versión.", "Une nouvelle version a été trouvée.",
      "È stata trovata una nuova versione."}},
    {"NewVersion",
     {"Nova versão", "Neue Version", "New version", "Nueva versión", "Nouvelle version", "Nuova versione"}},
    {"NoNewVersionAvail",
     {"Não há nova versão disponível.", "Es ist keine neue Version verfügbar.", "No new version available.",
      "No hay nueva versión disponible.", "Aucune nouvelle version n'est disponible.",
      "Non è disponibile una nuova versione."}},
    {"NewVersionAvail",
     {"Está disponível uma nova versão.", "Eine neue Version ist verfügbar.", "A new version is available.",
      "Hay una nueva versión disponible.", "Une nouvelle version est disponible.",
      "È disponibile una nuova versione."}},
    {"CurrentVersion",
     {"Versão actual", "Aktuelle Version", "Current version", "Versión actual", "Version actuelle",
      "Versione attuale"}},
    {"NoFilesFound",
     {"Não foram encontrados ficheiros para actualizar.", "Es wurden keine Dateien zum Aktualisieren gefunden.",
      "No files to update were found.", "No se encontraron archivos para actualizar.",
      "Aucun fichier à mettre à jour n'a été trouvé.", "Non sono stati trovati file da aggiornare."}},
    {"NoUpdateOnServer",
     {"Não há nenhuma actualização no servidor.", "Auf dem Server ist keine Aktualisierung vorhanden.",
      "There is no update on the server.", "No hay ninguna actualización en el servidor.",
      "Il n'y a aucune mise à jour sur le serveur.", "Non ci sono aggiornamenti sul server."}},
    {"CannotConnect",
     {"Não foi possível ligar ao servidor de actualizações.",
      "Es konnte keine Verbindung zum Aktualisierungsserver hergestellt werden.",
      "Could not connect to the update server.", "No se pudo conectar con el servidor de actualizaciones.",
      "Impossible de se connecter au serveur de mises à jour.",
      "Impossibile collegarsi al server degli aggiornamenti."}},
    {"Checking",
     {"A procurar actualizações ...", "Suche nach Aktualisierungen ...", "Checking for updates ...",
      "Buscando actualizaciones ...", "Recherche de mises à jour ...", "Ricerca di aggiornamenti ..."}},
    {"WhatsNew", {"Novidades", "Neuigkeiten", "What's new", "Novedades", "Nouveautés", "Novità"}},
    {"License", {"Licença", "Lizenz", "License", "Licencia", "Licence", "Licenza"}},
    {"AcceptLicense",
     {"Aceito a licença", "Ich akzeptiere die Lizenz", "I accept the license", "Acepto la licencia",
      "J'accepte la licence", "Accetto la licenza"}},
    {"NotAcceptLicense",
     {"Não aceito a licença", "Ich akzeptiere die Lizenz nicht", "I do not accept the license", "No acepto la licencia",
      "Je n'accepte pas la licence", "Non accetto la licenza"}},
    {"ComponentsAvail",
     {"Componentes disponíveis:", "Verfügbare Komponenten:", "Components available:", "Componentes disponibles:",
      "Composants disponibles :", "Componenti disponibili:"}},
    {"DownloadingFiles",
     {"A transferir ficheiros ...", "Dateien werden heruntergeladen ...", "Downloading files ...",
      "Descargando archivos ...", "Téléchargement des fichiers ...", "Download dei file in corso ..."}},
    {"CurrentProgress",
     {"Ficheiro actual", "Aktuelle Datei", "Current file", "Archivo actual", "Fichier en cours", "File corrente"}},
    {"TotalProgress", {"Total", "Gesamt", "Total", "Total", "Total", "Totale"}},
    {"UpdateComplete",
     {"Actualização concluída.", "Aktualisierung abgeschlossen.", "Update complete.", "Actualización completada.",
      "Mise à jour terminée.", "Aggiornamento completato."}},
    {"RestartInfo",
     {"Clique reiniciar para iniciar a nova versão do programa.",
      "Klicken Sie auf Neu starten, um die neue Version des Programms zu starten.",
      "Press restart to start the new version of the program.",
      "Pulse reiniciar para iniciar la nueva versión del programa.",
      "Cliquez sur redémarrer pour lancer la nouvelle version du programme.",
      "Premere riavvia per avviare la nuova versione del programma."}},
    {"WhatsNewPopup",
     {"O que mudou nesta versão", "Was sich in dieser Version geändert hat", "What changed in this version",
      "Qué ha cambiado en esta versión", "Ce qui a changé dans cette version", "Cosa è cambiato in questa versione"}},
    {"LicensePopup",
     {"Condições de utilização desta versão", "Nutzungsbedingungen dieser Version", "Terms of use of this version",
      "Condiciones de uso de esta versión", "Conditions d'utilisation de cette version",
      "Condizioni d'uso di questa versione"}},
    {"CorruptFile",
     {"O ficheiro %1 chegou com tamanho ou assinatura SHA-256 errados. Nada foi substituído.",
      "Die Datei %1 kam mit falscher Größe oder SHA-256-Prüfsumme an. Nichts wurde ersetzt.",
      "The file %1 arrived with the wrong size or SHA-256 digest. Nothing was replaced.",
      "El archivo %1 llegó con un tamaño o una firma SHA-256 incorrectos. No se ha sustituido nada.",
      "Le fichier %1 est arrivé avec une taille ou une empreinte SHA-256 incorrecte. Rien n'a été remplacé.",
      "Il file %1 è arrivato con dimensione o impronta SHA-256 errata. Non è stato sostituito nulla."}},
    {"UnsafeFile",
     {"O nome de ficheiro %1 sai da pasta do programa e foi recusado. Nada foi substituído.",
      "Der Dateiname %1 verlässt den Programmordner und wurde abgelehnt. Nichts wurde ersetzt.",
      "The file name %1 leaves the program's folder and was refused. Nothing was replaced.",
      "El nombre de archivo %1 sale de la carpeta del programa y fue rechazado. No se ha sustituido nada.",
      "Le nom de fichier %1 sort du dossier du programme et a été refusé. Rien n'a été remplacé.",
      "Il nome di file %1 esce dalla cartella del programma ed è stato rifiutato. Non è stato sostituito nulla."}},
    {"CannotWrite",
     {"Não é possível escrever em %1. Nada foi substituído.",
      "In %1 kann nicht geschrieben werden. Nichts wurde ersetzt.", "Cannot write to %1. Nothing was replaced.",
      "No se puede escribir en %1. No se ha sustituido nada.", "Impossible d'écrire dans %1. Rien n'a été remplacé.",
      "Impossibile scrivere in %1. Non è stato sostituito nulla."}},
    {"CannotReplace",
     {"Não foi possível substituir %1. O programa foi reposto como estava.",
      "%1 konnte nicht ersetzt werden. Das Programm wurde wiederhergestellt.",
      "Could not replace %1. The program was put back as it was.",
      "No se pudo sustituir %1. El programa se ha restaurado como estaba.",
      "Impossible de remplacer %1. Le programme a été remis en l'état.",
      "Impossibile sostituire %1. Il programma è stato ripristinato com'era."}},
};

int languageIndex(int languageCode)
{
    // Settings 1 to 6 select columns 0 to 5, and anything else, including 0 or a negative value,
    // falls back to column 0, the "PT" texts. For example, 3 gives column 2 ("EN") and 9 gives
    // column 0.
    return languageCode >= 1 && languageCode <= 6 ? languageCode - 1 : 0;
}

} // namespace

QString updateLanguageCode(int languageCode)
{
    // Uses the same mapping as updateWizardTexts, so the code always names the language the
    // wizard's texts are in; setting 4 gives "SP".
    return QLatin1String(kLanguageCodes[languageIndex(languageCode)]);
}

UpdateWizardTexts updateWizardTexts(int languageCode)
{
    // Computed once, so every row is read from the same column.
    const int index = languageIndex(languageCode);
    UpdateWizardTexts texts;
    // One insert per row, in table order, so every key in kTexts appears in the result with the
    // chosen column's text.
    for (const WizardText &entry : kTexts)
        texts.insert(QLatin1String(entry.key), QString::fromUtf8(entry.texts[index]));
    // Returned by value; callers get their own copy and cannot change the table.
    return texts;
}

QStringList updateWizardTextKeys()
{
    // Built fresh on each call from the same table, independent of any language setting.
    QStringList keys;
    // Keys come out in kTexts order, one per row, without their texts.
    for (const WizardText &entry : kTexts)
        keys.append(QLatin1String(entry.key));
    return keys;
}
