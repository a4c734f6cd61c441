-- The maker's remote tables that the start-up reads: one notice row per program,
-- one row of latest versions with a column per program.
CREATE TABLE Missatgeria (
  IdPrograma VARCHAR(50) NOT NULL,
  Missatge TEXT NULL,
  Actualitzacio INT NULL,
  Obligatoria INT NULL
) DEFAULT CHARSET = utf8mb4;

CREATE TABLE Sistema (
  Ver_Vorlu VARCHAR(20) NULL,
  Ver_Orvo VARCHAR(20) NULL
) DEFAULT CHARSET = utf8mb4;
