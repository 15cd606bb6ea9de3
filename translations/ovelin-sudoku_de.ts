<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>given</source>
        <translation>vorgegeben</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>eingetippt</translation>
    </message>
    <message>
        <source>%1, candidates %2</source>
        <translation>%1, Kandidaten %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku von Verodane</translation>
    </message>
</context>
<context>
    <name>TAboutVelmora</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Product Name:   Ovelin Sudoku</source>
        <translation>Produktname:   Ovelin Sudoku</translation>
    </message>
    <message>
        <source>Copyright © Verodane</source>
        <translation>Copyright © Verodane</translation>
    </message>
    <message>
        <source>Comments:   Enjoy!</source>
        <translation>Kommentar:   Viel Spaß!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <translation>Version:   %1</translation>
    </message>
</context>
<context>
    <name>TSudokuChild</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Possibilities</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Löser</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingeben</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Be patient. It can take several seconds !</source>
        <translation>Bitte Geduld. Das kann einige Sekunden dauern!</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>Es gibt keine Lösung!</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>Eindeutige Lösung!</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>Eine von mehreren Lösungen!</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>Spielfeld in Ordnung!</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>Spielfeld ungültig!</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>Ungültig!</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Select level for a new game</source>
        <translation>Schwierigkeitsstufe für ein neues Spiel wählen</translation>
    </message>
    <message>
        <source>New Game|Start a new game</source>
        <translation>Neues Spiel|Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Help|Get extra numbers</source>
        <translation>Hilfe|Zusätzliche Zahlen aufdecken</translation>
    </message>
    <message>
        <source>Possibilities|Show all possibles numbers for each box at this moment</source>
        <translation>Möglichkeiten|Alle jetzt möglichen Zahlen jedes Feldes zeigen</translation>
    </message>
    <message>
        <source>Check|Check if my answers are correct</source>
        <translation>Prüfen|Prüfen, ob meine Antworten richtig sind</translation>
    </message>
    <message>
        <source>Solution|Show me the solution</source>
        <translation>Lösung|Mir die Lösung zeigen</translation>
    </message>
    <message>
        <source>Load and solve any Sudoku</source>
        <translation>Beliebiges Sudoku laden und lösen</translation>
    </message>
    <message>
        <source>Erase Bord|Erase board </source>
        <translation>Spielfeld löschen|Das Spielfeld löschen </translation>
    </message>
    <message>
        <source>Solve|Find a solution for loaded game</source>
        <translation>Lösen|Eine Lösung für das geladene Spiel finden</translation>
    </message>
    <message>
        <source>Enter|Enter data</source>
        <translation>Eingeben|Daten eingeben</translation>
    </message>
    <message>
        <source>Game Timer</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>TSudokuMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Alle anordnen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Max number of windows !</source>
        <translation>Höchstzahl an Fenstern erreicht!</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Neues Spiel %1</translation>
    </message>
</context>
</TS>
