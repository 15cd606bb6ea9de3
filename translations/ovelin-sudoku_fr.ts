<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>given</source>
        <translation>donnée</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>révélée</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmée</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>saisie</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku par Verodane</translation>
    </message>
</context>
<context>
    <name>StepCommands</name>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Expliquer l&apos;étape suivante</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The board is complete: there is no next step.</source>
        <translation>La grille est complète&#xa0;: il n&apos;y a pas d&apos;étape suivante.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so no step follows from it.</source>
        <translation>Cette grille n&apos;a pas de solution, donc aucune étape n&apos;en découle.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so logic alone cannot settle it.</source>
        <translation>Cette grille a plus d&apos;une solution, donc la logique seule ne peut pas la trancher.</translation>
    </message>
    <message>
        <source>Logic finds no step from this board.</source>
        <translation>La logique ne trouve aucune étape à partir de cette grille.</translation>
    </message>
    <message>
        <source>This puzzle is already solved: it needs no step.</source>
        <translation>Cette grille est déjà résolue&#xa0;: elle ne demande aucune étape.</translation>
    </message>
    <message>
        <source>This puzzle rates %1; its hardest technique is %2.</source>
        <translation>Cette grille est notée %1&#xa0;; sa technique la plus difficile est %2.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so it has no rating.</source>
        <translation>Cette grille n&apos;a pas de solution, donc pas de note.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so it has no rating.</source>
        <translation>Cette grille a plus d&apos;une solution, donc pas de note.</translation>
    </message>
    <message>
        <source>Logic alone does not solve this puzzle, so it has no rating.</source>
        <translation>La logique seule ne résout pas cette grille, donc elle n&apos;a pas de note.</translation>
    </message>
    <message>
        <source>The %1 in %2 is not the solution&apos;s digit: take it out before asking for the next step.</source>
        <translation>Le %1 de %2 n&apos;est pas le chiffre de la solution&#xa0;: retirez-le avant de demander l&apos;étape suivante.</translation>
    </message>
    <message>
        <source>the %1 in %2</source>
        <translation>le %1 de %2</translation>
    </message>
    <message>
        <source>These digits are not the solution&apos;s: %1. Take them out before asking for the next step.</source>
        <translation>Ces chiffres ne sont pas ceux de la solution&#xa0;: %1. Retirez-les avant de demander l&apos;étape suivante.</translation>
    </message>
    <message>
        <source>Ra&amp;te Puzzle</source>
        <translation>É&amp;valuer la grille</translation>
    </message>
    <message>
        <source>Explanation Pa&amp;nel</source>
        <translation>&amp;Panneau d&apos;explication</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>Full House</source>
        <translation>Dernière case libre</translation>
    </message>
    <message>
        <source>Hidden Single</source>
        <translation>Singleton caché</translation>
    </message>
    <message>
        <source>Direct Pointing</source>
        <translation>Pointage direct</translation>
    </message>
    <message>
        <source>Direct Claiming</source>
        <translation>Revendication directe</translation>
    </message>
    <message>
        <source>Direct Hidden Pair</source>
        <translation>Paire cachée directe</translation>
    </message>
    <message>
        <source>Naked Single</source>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Direct Hidden Triple</source>
        <translation>Triplet caché direct</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Pointage</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Revendication</translation>
    </message>
    <message>
        <source>Naked Pair</source>
        <translation>Paire nue</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Hidden Pair</source>
        <translation>Paire cachée</translation>
    </message>
    <message>
        <source>Naked Triple</source>
        <translation>Triplet nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Espadon</translation>
    </message>
    <message>
        <source>Hidden Triple</source>
        <translation>Triplet caché</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>Unique Rectangle</source>
        <translation>Rectangle unique</translation>
    </message>
    <message>
        <source>Naked Quad</source>
        <translation>Quadruplet nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Méduse</translation>
    </message>
    <message>
        <source>Hidden Quad</source>
        <translation>Quadruplet caché</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>X-Cycle</source>
        <translation>Cycle X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Chaîne XY</translation>
    </message>
    <message>
        <source>Forcing Chain</source>
        <translation>Chaîne forcée</translation>
    </message>
    <message>
        <source>Nishio</source>
        <translation>Nishio</translation>
    </message>
    <message>
        <source>Multiple Forcing Chain</source>
        <translation>Chaîne forcée multiple</translation>
    </message>
    <message>
        <source>Dynamic Forcing Chain</source>
        <translation>Chaîne forcée dynamique</translation>
    </message>
    <message>
        <source>Nested Forcing Chain</source>
        <translation>Chaîne forcée imbriquée</translation>
    </message>
    <message>
        <source>In %1 only %2 is empty, so it takes the missing %3.</source>
        <translation>Dans %1, seule %2 est vide, donc elle prend le %3 manquant.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3.</source>
        <translation>Dans %1, le %2 ne va que dans %3.</translation>
    </message>
    <message>
        <source>Only the %1 is left for %2: every other digit is already in its row, column or box.</source>
        <translation>Il ne reste que le %1 pour %2&#xa0;: tous les autres chiffres sont déjà dans sa ligne, sa colonne ou son bloc.</translation>
    </message>
    <message>
        <source>Every open cell but %1 has only two candidates, so it takes the %2: without it the puzzle would have two solutions.</source>
        <translation>Toutes les cases libres sauf %1 n&apos;ont que deux candidats, donc elle prend le %2&#xa0;: sans lui, la grille aurait deux solutions.</translation>
    </message>
    <message>
        <source>A chain through %1 shows that %2.</source>
        <translation>Une chaîne passant par %1 montre que %2.</translation>
    </message>
    <message>
        <source>%1, so %2.</source>
        <translation>%1, donc %2.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>la case (ligne %1, colonne %2)</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>L%1C%2</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3</source>
        <translation>Dans %1, le %2 ne va que dans %3</translation>
    </message>
    <message>
        <source>In %1 the cells %2 hold only the digits %3 between them</source>
        <translation>Dans %1, les cases %2 n&apos;admettent à elles toutes que les chiffres %3</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3</source>
        <translation>Dans %1, les chiffres %2 ne vont que dans les cases %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 takes, one of the cells %2 holds the %3</source>
        <translation>Quel que soit le chiffre de %1, l&apos;une des cases %2 contient le %3</translation>
    </message>
    <message>
        <source>The cells %1 form a %2</source>
        <translation>Les cases %1 forment un motif %2</translation>
    </message>
    <message>
        <source>%1 takes the %2</source>
        <translation>%1 prend le %2</translation>
    </message>
    <message>
        <source>the %1 is ruled out in %2</source>
        <translation>le %1 est exclu de %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <translation>%1 ne peut pas contenir %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>le bloc %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>les lignes %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>les colonnes %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>les blocs %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3, so in %4 it fits only in %5.</source>
        <translation>Dans %1, le %2 ne va que dans %3, donc dans %4 il ne va que dans %5.</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3, so the %4 fits only in %5.</source>
        <translation>Dans %1, les chiffres %2 ne vont que dans les cases %3, donc le %4 ne va que dans %5.</translation>
    </message>
    <message>
        <source>Otherwise the cells %1 would form a deadly pattern of %2 and the puzzle would have two solutions</source>
        <translation>Sinon, les cases %1 formeraient un motif mortel de %2 et la grille aurait deux solutions</translation>
    </message>
</context>
<context>
    <name>StepMarks</name>
    <message>
        <source>marked</source>
        <translation>marquée</translation>
    </message>
    <message>
        <source>marked as the target</source>
        <translation>marquée comme cible</translation>
    </message>
</context>
<context>
    <name>TAboutVelmora</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Product Name:   Ovelin Sudoku</source>
        <translation>Nom du produit :   Ovelin Sudoku</translation>
    </message>
    <message>
        <source>Copyright © Verodane</source>
        <translation>Copyright © Verodane</translation>
    </message>
    <message>
        <source>Comments:   Enjoy!</source>
        <translation>Commentaires&#xa0;:&#xa0;&#xa0;&#xa0;Bon&#xa0;jeu!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <translation>Version :   %1</translation>
    </message>
</context>
<context>
    <name>TSudokuChild</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Possibilities</source>
        <translation>Possibilités</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Solveur</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Be patient. It can take several seconds !</source>
        <translation>Patience. Cela peut prendre plusieurs secondes !</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>Il n&apos;y a pas de solution !</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>Solution unique !</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>Une solution parmi plusieurs !</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>Grille correcte !</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>Grille non valide !</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>Non valide !</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Select level for a new game</source>
        <translation>Choisissez le niveau de la nouvelle partie</translation>
    </message>
    <message>
        <source>New Game|Start a new game</source>
        <translation>Nouvelle partie|Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Help|Get extra numbers</source>
        <translation>Aide|Obtenir des chiffres supplémentaires</translation>
    </message>
    <message>
        <source>Possibilities|Show all possibles numbers for each box at this moment</source>
        <translation>Possibilités|Afficher tous les chiffres possibles de chaque case à ce moment</translation>
    </message>
    <message>
        <source>Check|Check if my answers are correct</source>
        <translation>Vérifier|Vérifier si mes réponses sont justes</translation>
    </message>
    <message>
        <source>Solution|Show me the solution</source>
        <translation>Solution|Me montrer la solution</translation>
    </message>
    <message>
        <source>Load and solve any Sudoku</source>
        <translation>Chargez et résolvez n&apos;importe quel sudoku</translation>
    </message>
    <message>
        <source>Erase Bord|Erase board </source>
        <translation>Effacer la grille|Effacer la grille </translation>
    </message>
    <message>
        <source>Solve|Find a solution for loaded game</source>
        <translation>Résoudre|Trouver une solution pour la grille chargée</translation>
    </message>
    <message>
        <source>Enter|Enter data</source>
        <translation>Valider|Valider les données saisies</translation>
    </message>
    <message>
        <source>Game Timer</source>
        <translation>Chronomètre de la partie</translation>
    </message>
</context>
<context>
    <name>TSudokuMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Tout réorganiser</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Max number of windows !</source>
        <translation>Nombre maximal de fenêtres atteint !</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Nouvelle partie %1</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
</context>
</TS>
