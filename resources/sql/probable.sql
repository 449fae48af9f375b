-- The results database: one table per game, one row per prize tier, Portuguese
-- labels, odds blank until computed. Statements end with a semicolon at a line end.
CREATE TABLE bola (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    premio CHAR(30),
    acertos CHAR(40),
    provavel CHAR(50),
    percent CHAR(16)
);
CREATE TABLE euro (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    premio CHAR(30),
    acertos CHAR(40),
    provavel CHAR(50),
    percent CHAR(16)
);
CREATE TABLE loto (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    premio CHAR(30),
    acertos CHAR(40),
    provavel CHAR(50),
    percent CHAR(16)
);
CREATE TABLE dreams (
    ID INTEGER NOT NULL,
    premio CHAR(30),
    acertos CHAR(40),
    provavel CHAR(50),
    percent CHAR(16)
);
CREATE UNIQUE INDEX dreams_ID ON dreams (ID);

INSERT INTO bola (ID, premio, acertos, provavel, percent) VALUES
    (1, '1º prémio', '13 R + S 14', ' ', ' '),
    (2, '2º prémio', '13 R', ' ', ' '),
    (3, '3º prémio', '12 R', ' ', ' '),
    (4, '4º prémio', '11 R', ' ', ' ');
INSERT INTO euro (ID, premio, acertos, provavel, percent) VALUES
    (1, '1º prémio', '5N + 2E', ' ', ' '),
    (2, '2º prémio', '5N + 1E', ' ', ' '),
    (3, '3º prémio', '5N + 0E', ' ', ' '),
    (4, '4º prémio', '4N + 2E', ' ', ' '),
    (5, '5º prémio', '4N + 1E', ' ', ' '),
    (6, '6º prémio', '3N + 2E', ' ', ' '),
    (7, '7º prémio', '4N + 0E', ' ', ' '),
    (8, '8º prémio', '2N + 2E', ' ', ' '),
    (9, '9º prémio', '3N + 1E', ' ', ' '),
    (10, '10º prémio', '3N + 0E', ' ', ' '),
    (11, '11º prémio', '1N + 2E', ' ', ' '),
    (12, '12º prémio', '2N + 1E', ' ', ' '),
    (13, '13º prémio', '2N + 0E', ' ', ' ');
INSERT INTO loto (ID, premio, acertos, provavel, percent) VALUES
    (1, '1º prémio', '5N + Nº da sorte', ' ', ' '),
    (2, '2º prémio', '5N', ' ', ' '),
    (3, '3º prémio', '4N', ' ', ' '),
    (4, '4º prémio', '3N', ' ', ' '),
    (5, '5º prémio', '2N', ' ', ' '),
    (6, '6º prémio', 'Nº da sorte', ' ', ' ');
INSERT INTO dreams (ID, premio, acertos, provavel, percent) VALUES
    (1, '1º prémio', '6N + Nº de sonho', ' ', ' '),
    (2, '2º prémio', '6N', ' ', ' '),
    (3, '3º prémio', '5N', ' ', ' '),
    (4, '4º prémio', '4N', ' ', ' '),
    (5, '5º prémio', '3N', ' ', ' '),
    (6, '6º prémio', '2N', ' ', ' ');
