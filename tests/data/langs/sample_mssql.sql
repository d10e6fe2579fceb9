-- recent orders
select top 10 [OrderId], @@rowcount
from Orders
where Total > 100
