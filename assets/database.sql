-- The save file as a new player gets it. The build makes resources/database.db from this.
BEGIN;

CREATE TABLE levels (
    id    INTEGER PRIMARY KEY, -- the level's number
    stars INTEGER,             -- the best count so far, 0 to 3
    block INTEGER              -- 1 unlocked, 0 locked
);

CREATE TABLE global (
    intro      INTEGER, -- unused
    totalstars INTEGER, -- unused
    sounds     INTEGER  -- 1 on, 0 off
);

WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 50)
INSERT INTO levels (id, stars, block) SELECT n, 0, n = 1 FROM numbers;

INSERT INTO global (intro, totalstars, sounds) VALUES (0, 0, 1);

COMMIT;
